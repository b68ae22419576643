// The grid: the view with its notifications, and the cell, column and range handles over it.
#include "platform/grid.h"

#include "platform/grid_p.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimerEvent>

#include <utility>

namespace kx {

Qt::Alignment gridAlignment(int code)
{
    // Maps a code to an alignment: 2 and 10 centre both ways, 12 and 14 align right and centre
    // vertically, and any other code, such as 0 or -1, falls back to left and vertically centred.
    switch (code) {
    case 2:
    case 10:
        return Qt::AlignCenter;
    case 12:
    case 14:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// ---- GridCell ----

QString GridCell::Text() const
{
    // The grid row goes to the model as given. Grid rows count from 1, with row 0 as the title
    // row, while model indexes count from 0.
    return m_grid->m_model->text(m_row, m_col);
}

void GridCell::setText(const QString &text)
{
    // Only a text that the model accepts is announced. A refused store sends neither cellChanged
    // nor CellChange.
    if (!m_grid->m_model->storeText(m_row, m_col, text))
        return;
    m_grid->m_model->cellChanged(m_row, m_col);
    emit m_grid->CellChange(m_row, m_col);
}

QVariant GridCell::Data() const
{
    // A cell the model has no data for reads as an invalid QVariant. Unlike most setters, setData
    // makes no cellChanged call.
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    return cell ? cell->data : QVariant();
}

void GridCell::setData(const QVariant &value)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col))
        cell->data = value;
}

int GridCell::CellAlignment() const
{
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    // -1 means the model has no data for this cell, so the caller falls back to the column's
    // alignment.
    return cell ? cell->alignment : -1;
}

void GridCell::setCellAlignment(int code)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col)) {
        cell->alignment = qint16(code);
        m_grid->m_model->cellChanged(m_row, m_col);
    }
}

int GridCell::CellType() const
{
    // The cell's own type wins when it is 0 or more; otherwise the column's applies, and a
    // negative one of those reads as text. For example, cell -1 and column 3 give 3.
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    if (cell && cell->cellType >= 0)
        return cell->cellType;
    const int type = m_grid->m_columns.value(m_col).cellType;
    return type < 0 ? CellTypeText : type;
}

void GridCell::setCellType(int type)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col)) {
        // Narrowed to qint8, so only types that fit a signed byte survive the store.
        cell->cellType = qint8(type);
        m_grid->m_model->cellChanged(m_row, m_col);
    }
}

bool GridCell::FontBold() const
{
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    return cell && cell->bold;
}

void GridCell::setFontBold(bool bold)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col)) {
        cell->bold = bold;
        m_grid->m_model->cellChanged(m_row, m_col);
    }
}

QColor GridCell::BackColor() const
{
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    // An invalid QColor means no colour was stored for this cell.
    return cell ? cell->backColor : QColor();
}

void GridCell::setBackColor(const QColor &color)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col)) {
        cell->backColor = color;
        m_grid->m_model->cellChanged(m_row, m_col);
    }
}

int GridCell::Border(int edge) const
{
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    // Four edges, 0 to 3, each with two bits of the borders byte. Edge 2 reads bits 4 and 5:
    // borders 0x30 gives (0x30 >> 4) & 3 = 3.
    if (!cell || edge < 0 || edge > 3)
        return 0;
    return (cell->borders >> (2 * edge)) & 3;
}

void GridCell::setBorder(int edge, int style)
{
    CellData *cell = m_grid->m_model->cell(m_row, m_col);
    if (!cell || edge < 0 || edge > 3)
        return;
    // Clears the edge's two bits, then writes the clamped style. A style of 5 is stored as 3, and
    // -1 as 0.
    const int shift = 2 * edge;
    cell->borders = quint8((cell->borders & ~(3 << shift)) | (qBound(0, style, 3) << shift));
    m_grid->m_model->cellChanged(m_row, m_col);
}

bool GridCell::Locked() const
{
    const CellData *cell = m_grid->m_model->cell(m_row, m_col);
    // Either lock is enough. A cell cannot be unlocked while its column is locked, because
    // setLocked only changes the cell's own flag.
    return (cell && cell->locked) || m_grid->m_columns.value(m_col).locked;
}

void GridCell::setLocked(bool locked)
{
    if (CellData *cell = m_grid->m_model->cell(m_row, m_col))
        cell->locked = locked;
}

void GridCell::Select()
{
    // A one-cell range, so the selection and current-index rules of RangeSelect apply here too.
    m_grid->Range(m_row, m_col, m_row, m_col).RangeSelect();
}

// ---- GridColumn ----

int GridColumn::Width() const
{
    return m_grid->ColumnWidth(m_col);
}

void GridColumn::setWidth(int pixels)
{
    m_grid->setColumnWidth(m_col, pixels);
}

int GridColumn::Alignment() const
{
    return m_grid->ColumnAlignment(m_col);
}

void GridColumn::setAlignment(int code)
{
    m_grid->setColumnAlignment(m_col, code);
}

int GridColumn::CellType() const
{
    return m_grid->ColumnCellType(m_col);
}

void GridColumn::setCellType(int type)
{
    m_grid->setColumnCellType(m_col, type);
}

bool GridColumn::Locked() const
{
    return m_grid->m_columns.value(m_col).locked;
}

void GridColumn::setLocked(bool locked)
{
    // Bounds are checked here because operator[] on m_columns is not.
    if (m_col >= 0 && m_col < m_grid->m_columns.size())
        m_grid->m_columns[m_col].locked = locked;
}

// ---- GridRange ----

GridRange::GridRange(Grid *grid, int row1, int col1, int row2, int col2)
    : m_grid(grid)
    , m_row1(qMin(row1, row2))
    , m_col1(qMin(col1, col2))
    , m_row2(qMax(row1, row2))
    , m_col2(qMax(col1, col2))
{ }

// Selects the range, clipped to the grid. Row 0 (titles) is never selectable. Example: rows 3 to
// 100 in a grid of 10 rows clip to 3 to 9, which is model rows 2 to 8.
void GridRange::RangeSelect()
{
    GridModel *model = m_grid->m_model;
    const int lastRow = qMin(m_row2, model->gridRows() - 1);
    const int lastCol = qMin(m_col2, model->gridCols() - 1);
    if (m_row1 < 1 || m_row1 > lastRow || m_col1 > lastCol)
        return;
    const QModelIndex first = model->index(m_row1 - 1, m_col1);
    const QModelIndex last = model->index(lastRow - 1, lastCol);
    QItemSelectionModel *selection = m_grid->selectionModel();
    // Moves the current cell to the range's first cell without touching the selection; the next
    // line then replaces the old selection with the whole range.
    selection->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
    selection->select(QItemSelection(first, last), QItemSelectionModel::ClearAndSelect);
}

void GridRange::setLocked(bool locked)
{
    // Walks the unclipped range. Cells outside the grid have no data, and each GridCell setter
    // skips them.
    for (int r = m_row1; r <= m_row2; ++r)
        for (int c = m_col1; c <= m_col2; ++c)
            m_grid->Cell(r, c).setLocked(locked);
}

void GridRange::setBackColor(const QColor &color)
{
    for (int r = m_row1; r <= m_row2; ++r)
        for (int c = m_col1; c <= m_col2; ++c)
            m_grid->Cell(r, c).setBackColor(color);
}

void GridRange::setFontBold(bool bold)
{
    for (int r = m_row1; r <= m_row2; ++r)
        for (int c = m_col1; c <= m_col2; ++c)
            m_grid->Cell(r, c).setFontBold(bold);
}

void GridRange::Merge()
{
    // A range that touches the title row, or holds a single cell, is not merged.
    if (m_row1 < 1 || (m_row1 == m_row2 && m_col1 == m_col2))
        return;
    // Converts to the model's zero-based row with a row and column count. Rows 2 to 3 and columns
    // 1 to 4 give setSpan(1, 1, 2, 4).
    m_grid->setSpan(m_row1 - 1, m_col1, m_row2 - m_row1 + 1, m_col2 - m_col1 + 1);
}

void GridRange::ClearText()
{
    // Goes through GridCell::setText, so each cleared cell that the model accepts sends its own
    // CellChange.
    for (int r = m_row1; r <= m_row2; ++r)
        for (int c = m_col1; c <= m_col2; ++c)
            m_grid->Cell(r, c).setText(QString());
}

void GridRange::DeleteRows()
{
    // The title row is never deleted. Rows 0 to 3 remove rows 1 to 3, that is RemoveRow(1, 3).
    const int first = qMax(1, m_row1);
    if (m_row2 >= first)
        m_grid->RemoveRow(first, m_row2 - first + 1);
}

// ---- Grid ----

Grid::Grid(QWidget *parent)
    : QTableView(parent)
{
    // One column entry to match the model's one column, before applyColumnWidth(0) reads it below.
    m_columns.resize(1);
    m_model = new GridModel(this);
    setModel(m_model);
    setItemDelegate(new GridDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Typing on a cell opens its editor. A click on a cell that is already selected opens one too,
    // but edit() delays that click.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
    // Rows keep fixed heights that only setRowHeight changes; the header itself is not shown.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(64);
    horizontalHeader()->setHighlightSections(false);
    // Title clicks do nothing, so a click cannot sort or select a column.
    horizontalHeader()->setSectionsClickable(false);
    applyColumnWidth(0);
    applyHeaderHeight();
    setBackColorBkg(m_backColorBkg);

    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int col, int, int newSize) {
                // Widths that the program sets (m_settingWidth) are not echoed as ColumnResize;
                // only a user drag is stored and announced.
                if (m_settingWidth || col < 0 || col >= m_columns.size())
                    return;
                m_columns[col].width = newSize;
                emit ColumnResize(col);
            });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                // The first current cell after a reset has no cell to leave, so no LeaveCell is
                // sent.
                if (!before.isValid())
                    return;
                // Reports 1-based grid rows; a move to no cell reports row 0.
                emit LeaveCell(before.row() + 1, before.column(), now.isValid() ? now.row() + 1 : 0,
                               now.column());
            });
    connect(qApp, &QApplication::focusChanged, this, &Grid::onFocusChanged);
}

Grid::~Grid()
{
    // Closing a window on the way down moves the focus: that must not reach a half-gone grid.
    if (qApp)
        disconnect(qApp, &QApplication::focusChanged, this, &Grid::onFocusChanged);
}

int Grid::Rows() const
{
    return m_model->gridRows();
}

void Grid::setRows(int rows)
{
    m_model->setGridRows(rows);
}

int Grid::Cols() const
{
    return m_model->gridCols();
}

void Grid::setCols(int cols)
{
    cols = qMax(1, cols);
    // An unchanged count keeps the spans, widths and row heights untouched.
    if (cols == Cols())
        return;
    // Spans are cleared before the column count changes, so none can reach past the new last
    // column.
    clearSpans();
    m_columns.resize(cols);
    m_model->setGridCols(cols);
    // The reset gave every section the default size: put the stored widths and heights back.
    for (int c = 0; c < cols; ++c)
        applyColumnWidth(c);
    // Stored row heights are replayed only for the grid's own rows. Virtual rows are laid out from
    // their array.
    if (!m_virtualRows) {
        for (int r = 1; r < Rows(); ++r) {
            if (m_model->rowHeight(r) != m_defaultRowHeight)
                setRowHeight(r, m_model->rowHeight(r));
        }
    }
}

int Grid::ColumnWidth(int col) const
{
    return m_columns.value(col).width;
}

void Grid::setColumnWidth(int col, int pixels)
{
    if (col < 0 || col >= m_columns.size())
        return;
    // Negative widths become 0, which hides the column in applyColumnWidth.
    m_columns[col].width = qMax(0, pixels);
    applyColumnWidth(col);
}

int Grid::ColumnAlignment(int col) const
{
    return m_columns.value(col).alignment;
}

void Grid::setColumnAlignment(int col, int code)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].alignment = code;
    // A column's alignment is drawn at paint time, so a repaint is enough, and is skipped while
    // drawing is switched off.
    if (m_autoRedraw)
        viewport()->update();
}

int Grid::ColumnCellType(int col) const
{
    const int type = m_columns.value(col).cellType;
    // A column with no type of its own reads as text.
    return type < 0 ? CellTypeText : type;
}

void Grid::setColumnCellType(int col, int type)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].cellType = type;
}

bool Grid::ColumnItemsOnly(int col) const
{
    return m_columns.value(col).itemsOnly;
}

void Grid::setColumnItemsOnly(int col, bool only)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].itemsOnly = only;
}

LetterFold Grid::ColumnTypedFold(int col) const
{
    return m_columns.value(col).typedFold;
}

void Grid::setColumnTypedFold(int col, LetterFold fold)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].typedFold = fold;
}

int Grid::RowHeight(int row) const
{
    // Row 0 is the title row: its height is the header's.
    if (row == 0)
        return m_headerHeight;
    return m_model->rowHeight(row);
}

void Grid::setRowHeight(int row, int pixels)
{
    pixels = qMax(0, pixels);
    // Setting row 0 sizes the header; a height of 0 hides it.
    if (row == 0) {
        m_headerHeight = pixels;
        applyHeaderHeight();
        return;
    }
    // Rows outside 1..Rows()-1 are ignored.
    if (row < 1 || row >= Rows())
        return;
    m_model->setRowHeightValue(row, pixels);
    // A height of 0 hides the row instead of sizing it. For example, setRowHeight(4, 0) hides
    // model row 3 and keeps its cells.
    verticalHeader()->setSectionHidden(row - 1, pixels == 0);
    if (pixels > 0)
        verticalHeader()->resizeSection(row - 1, pixels);
}

void Grid::setRowTexts(int row, const QStringList &texts)
{
    m_model->storeRowTexts(row, texts);
}

int Grid::RowTag(int row) const
{
    return m_model->rowTag(row);
}

void Grid::setRowTag(int row, int tag)
{
    m_model->setRowTag(row, tag);
}

void Grid::setDefaultRowHeight(int pixels)
{
    // At least 1 pixel, so new rows are never zero high.
    m_defaultRowHeight = qMax(1, pixels);
    verticalHeader()->setDefaultSectionSize(m_defaultRowHeight);
}

void Grid::InsertRow(int row, int count)
{
    m_model->insertGridRows(row, count);
}

void Grid::RemoveRow(int row, int count)
{
    m_model->removeGridRows(row, count);
}

void Grid::setAutoRedraw(bool on)
{
    if (m_autoRedraw == on)
        return;
    m_autoRedraw = on;
    // Turns off painting of the cells and the titles together, so a batch of changes shows only
    // once it is over.
    viewport()->setUpdatesEnabled(on);
    horizontalHeader()->viewport()->setUpdatesEnabled(on);
    // Refresh checks m_autoRedraw, which is already true here, so turning drawing on always
    // repaints.
    if (on)
        Refresh();
}

void Grid::Refresh()
{
    // While drawing is off, a refresh does nothing; setAutoRedraw(true) does it later.
    if (!m_autoRedraw)
        return;
    m_model->refreshAll();
    viewport()->update();
}

void Grid::setSelectMode(int mode)
{
    m_selectMode = mode;
    // Mode 1 selects whole rows; any other mode selects single cells.
    setSelectionBehavior(mode == 1 ? QAbstractItemView::SelectRows
                                   : QAbstractItemView::SelectItems);
}

void Grid::setScrollBarsShown(int bars)
{
    m_scrollBars = bars;
    // 0 switches both bars off; any other value shows them when needed.
    const Qt::ScrollBarPolicy policy = bars == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
}

GridCell Grid::CurrentCell()
{
    const QModelIndex current = currentIndex();
    // No current cell reads as row 0, column 0.
    if (!current.isValid())
        return GridCell(this, 0, 0);
    return GridCell(this, current.row() + 1, current.column());
}

GridRange Grid::SelectionRange()
{
    // With no selection, the current cell stands for it.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        const GridCell current = CurrentCell();
        return GridRange(this, current.Row(), current.Col(), current.Row(), current.Col());
    }
    // The bounding box of the selected cells, in grid rows. Selected model rows 2 and 4 give grid
    // rows 3 to 5.
    int row1 = INT_MAX, col1 = INT_MAX, row2 = -1, col2 = -1;
    for (const QModelIndex &index : selected) {
        row1 = qMin(row1, index.row() + 1);
        col1 = qMin(col1, index.column());
        row2 = qMax(row2, index.row() + 1);
        col2 = qMax(col2, index.column());
    }
    return GridRange(this, row1, col1, row2, col2);
}

void Grid::setBackColorBkg(const QColor &color)
{
    m_backColorBkg = color;
    QPalette palette = viewport()->palette();
    palette.setColor(QPalette::Base, color);
    // Set on the grid too, so the area outside the cells gets the same colour.
    viewport()->setPalette(palette);
    setPalette(palette);
}

void Grid::setEditCaret(int position)
{
    // Works only while a line editor is open; otherwise it does nothing.
    if (m_lineEditor)
        m_lineEditor->setCursorPosition(position);
}

void Grid::setVirtualRows(RowArray *rows, const QList<int> &columnFields)
{
    // Giving the same array and field map again keeps the spans and the current rows.
    if (rows == m_virtualRows && columnFields == m_columnFields)
        return;
    // A new row source changes every row, so spans and the model's rows are rebuilt.
    clearSpans();
    m_columnFields = columnFields;
    m_virtualRows = rows;
    m_model->resetRows();
}

QFont gridFont()
{
    // Small, 8 points and semi-condensed, to fit more columns across.
    QFont face;
    face.setFamily(QStringLiteral("Sans Serif"));
    face.setPointSize(8);
    face.setStretch(QFont::SemiCondensed);
    return face;
}

void Grid::applyCommonLook()
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::StyledPanel);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setAlternatingRowColors(false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Highlight, QColor(0x2B, 0x3A, 0x4E));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // The selection keeps a dark colour while the grid is inactive, so the current cell stays
    // visible after the focus leaves.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0x44, 0x55, 0x6B));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);
    // One small sans-serif font for cells and titles, titles not bold.
    const QFont small = gridFont();
    setFont(small);
    QFont titles = small;
    titles.setBold(false);
    horizontalHeader()->setFont(titles);
    // Must follow the font change: the header's least height is the font's height plus 6.
    applyHeaderHeight();
}

void Grid::setFocusCell(int row, int col)
{
    // Row 0 means no focus cell.
    m_focusRow = qMax(0, row);
    m_focusCol = qMax(0, col);
    // With a focus cell, Tab leaves the grid instead of walking its cells.
    setTabKeyNavigation(m_focusRow == 0);
}

Grid *Grid::editorOwner(const QWidget *widget)
{
    // Climbs from widget to the viewport of some Grid. The grid counts as owner only when widget
    // lies below its viewport, not the viewport itself, and the grid is editing.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        auto *grid = qobject_cast<Grid *>(w->parentWidget());
        if (grid && w == grid->viewport())
            return widget != w && grid->state() == QAbstractItemView::EditingState ? grid : nullptr;
        // The search stops at the first window, so a popup's own widgets are not matched to a grid
        // behind them.
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool Grid::event(QEvent *event)
{
    // The base paints first; the focus frame is then drawn over it.
    const bool handled = QTableView::event(event);
    // The frame shows that the grid holds the focus, also while it has no cell to mark.
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        // The system's focus colour, as the other fields show their focus.
        QPen pen(QGuiApplication::palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // Inset by 1 so that the 2-pixel pen lies fully inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
    return handled;
}

void Grid::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex pressed = indexAt(event->position().toPoint());
    // With a focus cell, a press on any other cell only focuses the grid and selects the focus
    // cell. A press on the focus cell or outside the cells goes to the view.
    if (m_focusRow > 0 && pressed.isValid()
        && (pressed.row() + 1 != m_focusRow || pressed.column() != m_focusCol)) {
        // A label cell only brings the focus to the grid's one focus cell.
        setFocus(Qt::MouseFocusReason);
        Cell(m_focusRow, m_focusCol).Select();
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

void Grid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Puts the current cell back on the focus cell each time focus comes in, provided that cell
    // still lies inside the grid.
    if (m_focusRow > 0 && m_focusRow < Rows() && m_focusCol < Cols()
        && (CurrentCell().Row() != m_focusRow || CurrentCell().Col() != m_focusCol))
        Cell(m_focusRow, m_focusCol).Select();
}

QModelIndex Grid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // With a focus cell, every cursor key lands on it, so the keys cannot leave it.
    if (m_focusRow > 0 && m_focusRow < Rows() && m_focusCol < Cols())
        return m_model->index(m_focusRow - 1, m_focusCol);
    // A row chosen by code starts at the hidden key column, from which the view moves nowhere:
    // the keys move from that row as if from a shown column of it. The stand-in is quiet and
    // undone, so the move is told as leaving the cell that was current.
    const QModelIndex current = currentIndex();
    const int shown = current.isValid() ? shownColumnFor(current.column()) : -1;
    // A visible current column, or a grid with no column on screen, moves as the view moves it.
    if (shown < 0 || shown == current.column())
        return QTableView::moveCursor(cursorAction, modifiers);
    // The temporary current cell is set with signals blocked and then put back, so no LeaveCell
    // goes out for it.
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->setCurrentIndex(current.siblingAtColumn(shown),
                                      QItemSelectionModel::NoUpdate);
    const QModelIndex moved = QTableView::moveCursor(cursorAction, modifiers);
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    return moved;
}

void Grid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A grid with one typeable cell (the totals) has no next cell for Tab: the typed value is
    // kept and Tab goes on through the window, as it does from the cell itself.
    const bool leaves = !tabKeyNavigation()
        && (hint == QAbstractItemDelegate::EditNextItem
            || hint == QAbstractItemDelegate::EditPreviousItem);
    // Escape: the cell gets back the text it held when its editor opened, through the cell,
    // so that the change handlers compute from it again.
    OpenedText opened;
    // Takes the opened text only if it belongs to this editor, and clears the stored one either
    // way.
    if (m_openedText.editor == editor)
        opened = std::exchange(m_openedText, {});
    // A Tab that leaves the grid closes the editor with no hint, so the view does not open the
    // next cell.
    QTableView::closeEditor(editor, leaves ? QAbstractItemDelegate::NoHint : hint);
    // Runs after the editor has closed, so the restored text is not overwritten by the editor.
    if (hint == QAbstractItemDelegate::RevertModelCache && opened.index.isValid())
        Cell(opened.index.row() + 1, opened.index.column()).setText(opened.text);
    if (leaves)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

bool Grid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Qt waits out the double-click time before it edits a selected cell that was clicked, and
    // meanwhile takes typed keys for a search: a click then a quick key lost the key. The grid
    // waits itself, and a key typed meanwhile edits the cell at once.
    const EditTrigger last = std::exchange(m_lastTrigger, trigger);
    const Qt::ItemFlags flags = index.flags();
    if (trigger == SelectedClicked && (editTriggers() & SelectedClicked)
        && (flags & Qt::ItemIsEditable) && (flags & Qt::ItemIsEnabled)
        && !(flags & Qt::ItemIsUserCheckable)) {
        // The release that ends a double-click edits nothing more.
        if (last == DoubleClicked)
            return false;
        // Returning true takes the click as handled; the timer opens the editor once the
        // double-click time has passed with no second click.
        m_clickEdit.start(QApplication::doubleClickInterval(), this);
        return true;
    }
    // Any other trigger, such as a typed key or a double-click, cancels the waiting click and
    // edits at once.
    if (trigger != NoEditTriggers)
        m_clickEdit.stop();
    return QTableView::edit(index, trigger, event);
}

void Grid::timerEvent(QTimerEvent *event)
{
    // Timers other than the click timer go to the view.
    if (event->timerId() != m_clickEdit.timerId()) {
        QTableView::timerEvent(event);
        return;
    }
    m_clickEdit.stop();
    // Edits the current cell, which may differ from the clicked one if the cursor moved while
    // waiting.
    QTableView::edit(currentIndex());
}

void Grid::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    // The hidden key column has no place on screen; its row has, in a shown column.
    const int shown = index.isValid() ? shownColumnFor(index.column()) : -1;
    // A column with nothing shown scrolls to the same row in a shown column; with none shown, the
    // index is passed as it is.
    QTableView::scrollTo(shown >= 0 ? index.siblingAtColumn(shown) : index, hint);
}

int Grid::shownColumnFor(int col) const
{
    if (!isColumnHidden(col))
        return col;
    // The leftmost column on screen keeps the sideways position; else the first shown one.
    const int left = columnAt(0);
    // columnAt(0) is the column at the left edge of the viewport, which keeps the sideways scroll
    // where it is.
    if (left >= 0 && !isColumnHidden(left))
        return left;
    for (int c = 0; c < Cols(); ++c) {
        if (!isColumnHidden(c))
            return c;
    }
    // -1 when every column is hidden.
    return -1;
}

void Grid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    // Sent after the view has handled the double-click, so the current cell is already the clicked
    // one.
    emit DblClick();
}

void Grid::applyColumnWidth(int col)
{
    if (col < 0 || col >= m_columns.size() || col >= Cols())
        return;
    // Guards the sectionResized handler, so this change sends no ColumnResize.
    m_settingWidth = true;
    const int width = m_columns.at(col).width;
    // A width of 0 hides the column; its stored width stays 0 until it is set again.
    horizontalHeader()->setSectionHidden(col, width == 0);
    if (width > 0)
        horizontalHeader()->resizeSection(col, width);
    m_settingWidth = false;
}

void Grid::applyHeaderHeight()
{
    horizontalHeader()->setVisible(m_headerHeight > 0);
    if (m_headerHeight > 0)
        horizontalHeader()->setFixedHeight(qMax(m_headerHeight, fontMetrics().height() + 6));
}

bool Grid::ownsWidget(const QWidget *widget) const
{
    // True for the grid itself and for any widget inside it, such as an open editor.
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w == this)
            return true;
    }
    return false;
}

void Grid::onFocusChanged(QWidget *old, QWidget *now)
{
    // Only a focus move out of the grid or its editors is of interest.
    if (!old || !ownsWidget(old))
        return;
    // A drop-down's list or a date popup is a window of its own but still the grid's editor.
    if (now && (ownsWidget(now) || (now->window()->windowFlags() & Qt::Popup) == Qt::Popup))
        return;
    emit LostFocus();
}

void StyleGrid(QWidget *window)
{
    if (!window)
        return;
    // Styles every Grid anywhere under window, nested ones included.
    for (Grid *grid : window->findChildren<Grid *>())
        grid->applyCommonLook();
}

} // namespace kx
