// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonTracePreviewTextView.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtGui/QTextCursor>
#include <QtWidgets/QLineEdit>

#include <functional>

namespace korvane::ui {

namespace {

const QString accessibilityLabel = QStringLiteral("Reproducible Python script preview");

constexpr int findFieldMargin = 6;
constexpr int findFieldWidth = 220;

QAction *addShortcut(QWidget *owner, const QKeySequence &keys)
{
    auto *action = new QAction(owner);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    owner->addAction(action);
    return action;
}

/// Return finds the next match, Shift+Return the one before, Escape closes the field.
class FindFieldKeys : public QObject
{
public:
    FindFieldKeys(QLineEdit *field, std::function<void(bool backward)> find, std::function<void()> close)
        : QObject(field)
        , m_find(std::move(find))
        , m_close(std::move(close))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            m_find(key->modifiers().testFlag(Qt::ShiftModifier));
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            m_close();
            return true;
        }
        return false;
    }

private:
    std::function<void(bool)> m_find;
    std::function<void()> m_close;
};

} // namespace

PythonTracePreviewTextView::PythonTracePreviewTextView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // The scroll area and its text viewport are one Qt widget: the area carries the scroll
    // view's identifier, the viewport the text view's.
    setObjectName(QStringLiteral("python-execution-trace-preview-scroll"));
    viewport()->setObjectName(QStringLiteral("python-execution-trace-preview-text"));
    setAccessibleName(accessibilityLabel);
    viewport()->setAccessibleName(accessibilityLabel);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFrameShape(QFrame::NoFrame);
    setBackgroundVisible(false);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(8);
    applyStyle();
    apply(QString());

    // Qt's text views have no find panel of their own: a small field over the text stands in.
    m_findField = new QLineEdit(this);
    m_findField->setObjectName(QStringLiteral("python-execution-trace-preview-find"));
    m_findField->setAccessibleName(QStringLiteral("Find in the script preview"));
    m_findField->setPlaceholderText(QStringLiteral("Find"));
    m_findField->setClearButtonEnabled(true);
    m_findField->hide();
    new FindFieldKeys(
        m_findField, [this](bool backward) { findFromField(backward); },
        [this] {
            m_findField->hide();
            setFocus();
        });
    connect(
        addShortcut(this, QKeySequence::Find), &QAction::triggered, this, &PythonTracePreviewTextView::showFindField);
    connect(addShortcut(this, QKeySequence::FindNext), &QAction::triggered, this, [this] { findFromField(false); });
    connect(addShortcut(this, QKeySequence::FindPrevious), &QAction::triggered, this, [this] { findFromField(true); });
}

void PythonTracePreviewTextView::setText(const QString &text)
{
    applyStyle();
    if (toPlainText() != text)
        apply(text);
    setKorvaneAccessibilityValue(this, text);
    viewport()->update();
}

void PythonTracePreviewTextView::apply(const QString &text)
{
    const QTextCursor cursor = textCursor();
    const qsizetype start = std::min(cursor.anchor(), cursor.position());
    const QList<Range> remembered {{start, std::abs(cursor.position() - cursor.anchor())}};
    setPlainText(text);
    setKorvaneAccessibilityValue(viewport(), text);
    const Range kept = clampedSelection(remembered, text.size()).front();
    QTextCursor restored(document());
    restored.setPosition(static_cast<int>(kept.location));
    restored.setPosition(static_cast<int>(kept.location + kept.length), QTextCursor::KeepAnchor);
    setTextCursor(restored);
    // Qt lays long texts out lazily already, so a large preview never stalls the event loop.
}

QList<PythonTracePreviewTextView::Range> PythonTracePreviewTextView::clampedSelection(
    const QList<Range> &ranges, qsizetype length)
{
    if (ranges.isEmpty())
        return {{0, 0}};
    QList<Range> clamped;
    for (const Range &range : ranges) {
        const qsizetype start = std::min(std::max(range.location, qsizetype(0)), length);
        const qsizetype end = std::min(std::max(range.location + range.length, start), length);
        clamped.append({start, end - start});
    }
    return clamped;
}

void PythonTracePreviewTextView::showFindField()
{
    const QString selected = textCursor().selectedText();
    // A selection across lines holds U+2029 paragraph separators, which make no useful needle.
    if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator))
        m_findField->setText(selected);
    placeFindField();
    m_findField->show();
    m_findField->raise();
    m_findField->setFocus(Qt::ShortcutFocusReason);
    m_findField->selectAll();
}

bool PythonTracePreviewTextView::findMatch(const QString &needle, QTextDocument::FindFlags flags)
{
    if (needle.isEmpty())
        return false;
    if (find(needle, flags))
        return true;
    // Wrap around: search again from the far end, and keep the selection when nothing matches.
    const QTextCursor kept = textCursor();
    QTextCursor from(document());
    from.movePosition(flags.testFlag(QTextDocument::FindBackward) ? QTextCursor::End : QTextCursor::Start);
    setTextCursor(from);
    if (find(needle, flags))
        return true;
    setTextCursor(kept);
    return false;
}

void PythonTracePreviewTextView::findFromField(bool backward)
{
    findMatch(m_findField->text(), backward ? QTextDocument::FindBackward : QTextDocument::FindFlags());
}

void PythonTracePreviewTextView::resizeEvent(QResizeEvent *event)
{
    QPlainTextEdit::resizeEvent(event);
    placeFindField();
}

void PythonTracePreviewTextView::placeFindField()
{
    if (!m_findField)
        return;
    // Over the text's top-right corner, clear of the scroll bars.
    const QRect area = viewport()->geometry();
    const int width = std::min(findFieldWidth, std::max(0, area.width() - 2 * findFieldMargin));
    const int height = m_findField->sizeHint().height();
    m_findField->setGeometry(area.right() + 1 - width - findFieldMargin, area.top() + findFieldMargin, width, height);
}

void PythonTracePreviewTextView::applyStyle()
{
    QFont font = KorvaneFont::monospacedSystemFont(11);
    if (this->font() != font)
        setFont(font);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Text, KorvaneColor::textNSColor().resolved(korvaneEffectiveAppearance(this)));
    palette.setColor(QPalette::Base, Qt::transparent);
    if (palette != this->palette())
        setPalette(palette);
}

} // namespace korvane::ui
