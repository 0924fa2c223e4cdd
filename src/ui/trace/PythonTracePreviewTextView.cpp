// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/trace/PythonTracePreviewTextView.h"

#include "ui/controls/KorvaneAccessibility.h"
#include "ui/theme/KorvaneAppearance.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QTextCursor>

namespace korvane::ui {

namespace {

const QString accessibilityLabel = QStringLiteral("Reproducible Python script preview");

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
