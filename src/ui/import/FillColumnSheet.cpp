// SPDX-License-Identifier: LicenseRef-Korvane-Proprietary
// SPDX-FileCopyrightText: Korvane developers
#include "ui/import/FillColumnSheet.h"

#include "model/text/NumberText.h"
#include "state/core/AppState.h"
#include "ui/controls/KorvaneTabSelector.h"
#include "ui/controls/KorvaneTextLabel.h"
#include "ui/import/ColumnToolParts.h"
#include "ui/theme/KorvaneColor.h"
#include "ui/theme/KorvaneFont.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QShortcut>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <cmath>

namespace korvane::ui {

namespace {

using FillMode = FillColumnSheetModel::FillMode;

constexpr int previewCellCount = 8;

/// One cell of the preview strip: the 1-based row over the value in "%.4g", "—" for NaN.
QWidget *previewCell(qsizetype row, double value)
{
    auto *cell = new QFrame;
    cell->setObjectName(QStringLiteral("fill-preview-cell"));
    cell->setFixedWidth(52);
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, KorvaneColor::surfaceInset().resolved({}));
    cell->setPalette(palette);
    auto *stack = new QVBoxLayout(cell);
    stack->setContentsMargins(6, 6, 6, 6);
    stack->setSpacing(2);
    auto *number = new KorvaneTextLabel(QString::number(row + 1), KorvaneFont::systemFont(9), KorvaneColor::textSecondary());
    number->setAlignment(Qt::AlignCenter);
    stack->addWidget(number);
    const bool missing = std::isnan(value);
    auto *shown = new KorvaneTextLabel(missing ? QStringLiteral("\u2014") : model::formatNumber(value, 'g', 4),
        KorvaneFont::monoCaption(), missing ? KorvaneColor::textMuted() : KorvaneColor::text());
    shown->setObjectName(QStringLiteral("fill-preview-value"));
    shown->setAlignment(Qt::AlignCenter);
    stack->addWidget(shown);
    return cell;
}

} // namespace

FillColumnSheet::FillColumnSheet(
    state::AppState &state, model::DataColumn column, model::DataFile file, QWidget *parent)
    : QDialog(parent)
    , m_state(state)
    , m_model(std::move(column), std::move(file))
{
    setObjectName(QStringLiteral("fill-column-sheet"));
    setWindowTitle(QStringLiteral("Fill Column"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(500, 480);
    setAutoFillBackground(true);
    QPalette sheetPalette = palette();
    sheetPalette.setColor(QPalette::Window, KorvaneColor::surface().resolved({}));
    setPalette(sheetPalette);

    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);

    auto *header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    auto *title = new KorvaneTextLabel(QStringLiteral("Fill Column \"") + m_model.column().name + u'"',
        KorvaneFont::title(), KorvaneColor::text());
    title->setObjectName(QStringLiteral("fill-column-title"));
    titles->addWidget(title);
    auto *expected = new KorvaneTextLabel(QString::number(m_model.expectedRowCount()) + QStringLiteral(" rows expected"),
        KorvaneFont::caption(), KorvaneColor::textSecondary());
    expected->setObjectName(QStringLiteral("fill-column-expected-rows"));
    titles->addWidget(expected);
    header->addLayout(titles);
    header->addStretch(1);
    m_cancel = new QPushButton(QStringLiteral("Cancel"));
    m_cancel->setAutoDefault(false);
    m_apply = new QPushButton(QStringLiteral("Apply"));
    m_apply->setAutoDefault(false);
    header->addWidget(m_cancel);
    header->addWidget(m_apply);
    stack->addLayout(header);
    stack->addWidget(columnToolDivider());

    auto *selector = new KorvaneTabSelector<FillMode>(QStringLiteral("Fill mode"),
        KorvaneBinding<FillMode> {[this] { return m_model.mode(); }, [this](const FillMode &mode) { setMode(mode); }},
        {KorvaneTabOption<FillMode>(QStringLiteral("Paste Data"), FillMode::paste),
            KorvaneTabOption<FillMode>(QStringLiteral("Formula"), FillMode::formula)});
    m_modeSelector = selector;
    auto *selectorRow = new QHBoxLayout;
    selectorRow->setContentsMargins(16, 10, 16, 10);
    selectorRow->addWidget(selector);
    stack->addLayout(selectorRow);
    stack->addWidget(columnToolDivider());

    // Paste mode.
    auto *paste = new QWidget;
    auto *pasteStack = new QVBoxLayout(paste);
    pasteStack->setContentsMargins(16, 8, 16, 8);
    pasteStack->setSpacing(10);
    auto *pasteHelpRow = new QHBoxLayout;
    // A plain label: it wraps within the row and keeps the height of its lines.
    auto *pasteHelp = new QLabel(QStringLiteral("One numeric value per line (extra lines are ignored, missing lines "
                                                "become NaN)."));
    pasteHelp->setWordWrap(true);
    pasteHelp->setFont(KorvaneFont::caption());
    QPalette helpPalette = pasteHelp->palette();
    helpPalette.setColor(QPalette::WindowText, KorvaneColor::textSecondary().resolved({}));
    pasteHelp->setPalette(helpPalette);
    pasteHelpRow->addWidget(pasteHelp, 1);
    auto *fromClipboard = new QPushButton(QStringLiteral("Paste from Clipboard"));
    fromClipboard->setObjectName(QStringLiteral("fill-paste-from-clipboard"));
    fromClipboard->setAutoDefault(false);
    pasteHelpRow->addWidget(fromClipboard);
    pasteStack->addLayout(pasteHelpRow);
    m_pasteEditor = new QPlainTextEdit;
    m_pasteEditor->setObjectName(QStringLiteral("fill-paste-editor"));
    m_pasteEditor->setFont(KorvaneFont::monoCaption());
    m_pasteEditor->setMinimumHeight(140);
    pasteStack->addWidget(m_pasteEditor, 1);
    m_parseError = columnToolLabel(QString(), KorvaneFont::caption(), KorvaneColor::warningText(), true);
    m_parseError->setObjectName(QStringLiteral("fill-parse-message"));
    pasteStack->addWidget(m_parseError);
    auto *previewButton = new QPushButton(QStringLiteral("Preview"));
    previewButton->setAutoDefault(false);
    pasteStack->addWidget(previewButton, 0, Qt::AlignLeft);

    // Formula mode.
    auto *formula = new QWidget;
    auto *formulaStack = new QVBoxLayout(formula);
    formulaStack->setContentsMargins(16, 8, 16, 8);
    formulaStack->setSpacing(10);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(4);
    lines->addWidget(columnToolLabel(QStringLiteral("Write an expression evaluated row by row. Reference other columns by name."),
        KorvaneFont::caption(), KorvaneColor::textSecondary(), true));
    lines->addWidget(
        columnToolLabel(QStringLiteral("Examples:  log(velocity)   \u00B7   pressure * 2 + offset   \u00B7   abs(x - mean)"),
            KorvaneFont::caption(), KorvaneColor::textSecondary(), true));
    formulaStack->addLayout(lines);
    auto *formulaRow = new QHBoxLayout;
    formulaRow->setSpacing(8);
    formulaRow->addWidget(
        new KorvaneTextLabel(QStringLiteral("f ="), KorvaneFont::monoCaption(), KorvaneColor::textSecondary()));
    m_formulaField = new QLineEdit;
    m_formulaField->setObjectName(QStringLiteral("fill-formula-field"));
    m_formulaField->setPlaceholderText(QStringLiteral("e.g.  log(velocity)  or  col1 / col2"));
    m_formulaField->setFont(KorvaneFont::monoValue());
    formulaRow->addWidget(m_formulaField, 1);
    formulaStack->addLayout(formulaRow);
    m_formulaStatus = columnToolLabel(QString(), KorvaneFont::caption(), KorvaneColor::warningText(), true);
    m_formulaStatus->setObjectName(QStringLiteral("fill-formula-message"));
    formulaStack->addWidget(m_formulaStatus);
    const QStringList names = m_model.availableColumns();
    if (!names.isEmpty()) {
        auto *chips = new QWidget;
        auto *chipRow = new QHBoxLayout(chips);
        chipRow->setContentsMargins(0, 0, 0, 0);
        chipRow->setSpacing(6);
        chipRow->addWidget(
            new KorvaneTextLabel(QStringLiteral("Columns:"), KorvaneFont::label(), KorvaneColor::textSecondary()));
        for (const QString &name : names) {
            auto *chip = new QPushButton(name);
            chip->setObjectName(QStringLiteral("fill-column-chip"));
            chip->setFont(KorvaneFont::caption());
            chip->setFlat(true);
            chip->setAutoDefault(false);
            chip->setStyleSheet(QStringLiteral("QPushButton { padding: 3px 8px; border-radius: 4px; background: %1; }")
                    .arg(KorvaneColor::accentSoft().resolved({}).name(QColor::HexArgb)));
            connect(chip, &QPushButton::clicked, this, [this, name] {
                m_model.appendColumnName(name);
                m_formulaField->setText(m_model.formula());
                refresh();
            });
            chipRow->addWidget(chip);
            m_chips.append(chip);
        }
        chipRow->addStretch(1);
        auto *scroller = new QScrollArea;
        scroller->setWidget(chips);
        scroller->setWidgetResizable(true);
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setFixedHeight(chips->sizeHint().height() + 2);
        formulaStack->addWidget(scroller);
    }
    formulaStack->addStretch(1);

    m_modes = new QStackedWidget;
    m_modes->addWidget(paste);
    m_modes->addWidget(formula);
    stack->addWidget(m_modes, 1);

    m_previewStrip = new QWidget;
    m_previewStrip->setObjectName(QStringLiteral("fill-preview-strip"));
    auto *strip = new QVBoxLayout(m_previewStrip);
    strip->setContentsMargins(0, 0, 0, 8);
    strip->setSpacing(6);
    strip->addWidget(columnToolDivider());
    m_previewHeading = new KorvaneTextLabel(QString(), KorvaneFont::label(), KorvaneColor::textSecondary());
    strip->addWidget(columnToolInset(m_previewHeading, QMargins(16, 8, 16, 0)));
    auto *cells = new QWidget;
    m_previewCells = new QHBoxLayout(cells);
    m_previewCells->setContentsMargins(16, 0, 16, 0);
    m_previewCells->setSpacing(12);
    // Eight cells and the more-count are wider than the sheet: the row scrolls sideways.
    auto *cellScroller = new QScrollArea;
    cellScroller->setWidget(cells);
    cellScroller->setWidgetResizable(true);
    cellScroller->setFrameShape(QFrame::NoFrame);
    cellScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cellScroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cellScroller->setFixedHeight(48);
    strip->addWidget(cellScroller);
    stack->addWidget(m_previewStrip);

    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_apply, &QPushButton::clicked, this, &FillColumnSheet::applyFill);
    auto *cancelShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Escape), this);
    connect(cancelShortcut, &QShortcut::activated, this, &QDialog::reject);
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *applyShortcut = new QShortcut(keys, this);
        connect(applyShortcut, &QShortcut::activated, this, [this] {
            if (m_model.isApplyEnabled())
                applyFill();
        });
    }
    connect(fromClipboard, &QPushButton::clicked, this, &FillColumnSheet::tryReadClipboard);
    connect(previewButton, &QPushButton::clicked, this, [this] {
        m_model.parsePaste();
        refresh();
    });
    connect(m_pasteEditor, &QPlainTextEdit::textChanged, this, [this] {
        m_model.setPastedText(m_pasteEditor->toPlainText());
        refresh();
    });
    connect(m_formulaField, &QLineEdit::textEdited, this, [this](const QString &typed) {
        m_model.setFormula(typed);
        refresh();
    });
    connect(m_formulaField, &QLineEdit::returnPressed, this, [this] {
        m_model.computeFormula();
        refresh();
    });
    refresh();
}

void FillColumnSheet::setMode(FillColumnSheetModel::FillMode mode)
{
    m_model.setMode(mode);
    refresh();
}

void FillColumnSheet::applyFill()
{
    if (m_model.previewValues().isEmpty())
        return;
    m_state.fillColumn(m_model.file().id, m_model.column().id, m_model.previewValues(), &m_state.undoManager());
    accept();
}

void FillColumnSheet::tryReadClipboard()
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QString clipboardText = clipboard ? clipboard->text() : QString();
    if (clipboardText.isEmpty())
        return;
    m_model.tryReadClipboard(clipboardText);
    const QSignalBlocker quiet(m_pasteEditor);
    m_pasteEditor->setPlainText(m_model.pastedText());
    refresh();
}

QStringList FillColumnSheet::previewTexts() const
{
    QStringList texts;
    if (!m_previewStrip->isVisibleTo(this))
        return texts;
    texts.append(m_previewHeading->text());
    for (const KorvaneTextLabel *value : m_previewStrip->findChildren<KorvaneTextLabel *>(
             QStringLiteral("fill-preview-value")))
        texts.append(value->text());
    for (const KorvaneTextLabel *more :
        m_previewStrip->findChildren<KorvaneTextLabel *>(QStringLiteral("fill-preview-more")))
        texts.append(more->text());
    return texts;
}

QString FillColumnSheet::messageText() const
{
    const KorvaneTextLabel *shown = m_model.mode() == FillMode::paste ? m_parseError : m_formulaStatus;
    return shown->isVisibleTo(this) ? shown->text() : QString();
}

void FillColumnSheet::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_readClipboardOnShow) {
        m_readClipboardOnShow = false;
        tryReadClipboard();
    }
}

void FillColumnSheet::refresh()
{
    static_cast<KorvaneTabSelector<FillMode> *>(m_modeSelector)->refresh();
    m_modes->setCurrentIndex(m_model.mode() == FillMode::paste ? 0 : 1);

    const std::optional<QString> &parseError = m_model.parseError();
    m_parseError->setText(parseError ? QStringLiteral("\u26A0 ") + *parseError : QString());
    m_parseError->setVisible(parseError.has_value());
    const std::optional<FillColumnSheetModel::Status> status = m_model.formulaStatus();
    if (status) {
        m_formulaStatus->setText(QStringLiteral("\u26A0 ") + status->text);
        m_formulaStatus->setColors(status->isError ? KorvaneColor::destructive() : KorvaneColor::warningText(),
            KorvaneColor::textMuted());
    }
    m_formulaStatus->setVisible(status.has_value());

    const QList<double> &values = m_model.previewValues();
    m_previewStrip->setVisible(!values.isEmpty());
    while (QLayoutItem *item = m_previewCells->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const qsizetype shown = std::min<qsizetype>(values.size(), previewCellCount);
    m_previewHeading->setText(QStringLiteral("PREVIEW (first ") + QString::number(shown) + QStringLiteral(" rows)"));
    for (qsizetype row = 0; row < shown; ++row)
        m_previewCells->addWidget(previewCell(row, values.at(row)));
    if (values.size() > previewCellCount) {
        auto *more = new KorvaneTextLabel(QStringLiteral("+ ") + QString::number(values.size() - previewCellCount)
                + QStringLiteral(" more"),
            KorvaneFont::caption(), KorvaneColor::textSecondary());
        more->setObjectName(QStringLiteral("fill-preview-more"));
        more->setMinimumWidth(more->sizeHint().width());
        m_previewCells->addWidget(more);
    }
    m_previewCells->addStretch(1);
    m_apply->setEnabled(m_model.isApplyEnabled());
}

} // namespace korvane::ui
