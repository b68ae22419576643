// The grid's cell model: stored rows, or the loaded rows of the on-demand mode, as a table.
#include "platform/grid_p.h"

#include <QFont>

#include <algorithm>

namespace kx {

namespace {

// A text counts as ticked when its leading number is 1 ("1", "1,0", " 1").
bool isTicked(const QString &text)
{
    // A comma is read as a decimal point, so "1,0" parses as 1.0 and is ticked; "1.5", "0" and
    // texts that do not parse, such as "" or "x", are not.
    bool ok = false;
    const double value = text.trimmed().replace(',', '.').toDouble(&ok);
    return ok && value == 1.0;
}

} // namespace

GridModel::GridModel(Grid *grid)
    : QAbstractTableModel(grid)
    , m_grid(grid)
{
    // Grid row 0 is the header and always exists. It starts with one empty text, one default cell,
    // height 18 and tag 0, which matches the initial count of one row and one column.
    m_rows.append(RowData { QStringList(1), QList<CellData>(1), 18, 0 });
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // The header takes grid row 0, so the view sees one row fewer than the grid holds, and none
    // when only the header exists.
    return parent.isValid() ? 0 : m_rowCount - 1;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_colCount;
}

bool GridModel::inRange(int row, int col) const
{
    return row >= 0 && row < m_rowCount && col >= 0 && col < m_colCount;
}

CellData *GridModel::cell(int row, int col)
{
    // In the on-demand mode, rows from 1 on have no stored cells, so callers get nullptr and must
    // fall back to column or grid defaults.
    if (!inRange(row, col) || isVirtualRow(row))
        return nullptr;
    return &m_rows[row].cells[col];
}

const CellData *GridModel::cell(int row, int col) const
{
    // Read without a copy of a row's shared cells.
    if (!inRange(row, col) || isVirtualRow(row))
        return nullptr;
    return &m_rows.at(row).cells.at(col);
}

int GridModel::virtualField(int col) const
{
    const QList<int> &map = m_grid->m_columnFields;
    // With no column map, column c reads field c. With a map such as {2, 0}, column 0 reads field
    // 2, column 1 reads field 0, and column 2 and beyond get -1.
    if (map.isEmpty())
        return col;
    return col < map.size() ? map.at(col) : -1;
}

QString GridModel::text(int row, int col) const
{
    if (!inRange(row, col))
        return {};
    if (isVirtualRow(row)) {
        // Grid row r is record r - 1 of the loaded rows, because row 0 is the header kept in
        // m_rows.
        const QVariant value = m_grid->m_virtualRows->value(virtualField(col), row - 1);
        return value.isNull() ? QString() : value.toString();
    }
    return m_rows.at(row).texts.at(col);
}

bool GridModel::storeText(int row, int col, const QString &text)
{
    if (!inRange(row, col))
        return false;
    if (isVirtualRow(row)) {
        RowArray *rows = m_grid->m_virtualRows;
        const int field = virtualField(col);
        // Writes outside the loaded fields or records are refused; the array is never grown here.
        if (field < 0 || field >= rows->fieldCount() || row - 1 >= rows->recordCount())
            return false;
        // An equal text counts as unchanged only when the value is already set, so an empty text
        // written over a Null value is stored and reported as a change.
        if (rows->text(field, row - 1) == text && !rows->value(field, row - 1).isNull())
            return false;
        (*rows)(field, row - 1) = text;
        return true;
    }
    QString &stored = m_rows[row].texts[col];
    if (stored == text)
        return false;
    stored = text;
    return true;
}

void GridModel::storeRowTexts(int row, const QStringList &texts)
{
    // Row 0 is the header and loaded rows have no stored texts, so both are ignored.
    if (row < 1 || row >= m_rowCount || isVirtualRow(row))
        return;
    const int count = qMin(int(texts.size()), m_colCount);
    QStringList &stored = m_rows[row].texts;
    // A whole row of texts, none of them empty but Null, is taken as it is, shared: a report
    // writes its new rows so, and a Null text stays an unwritten cell.
    if (texts.size() == m_colCount
        && std::all_of(texts.cbegin(), texts.cend(),
                       [](const QString &text) { return !text.isEmpty() || text.isNull(); })) {
        stored = texts;
    } else {
        // When the list is shorter or longer than the row, or holds an empty non-Null text, only
        // the non-empty texts are copied. An empty entry leaves the stored text under it as it
        // was.
        for (int c = 0; c < count; ++c) {
            if (!texts.at(c).isEmpty())
                stored[c] = texts.at(c);
        }
    }
    // Model row row - 1 is repainted from column 0 to the last column written. With redraw off,
    // nothing is signalled.
    if (m_grid->m_autoRedraw && count > 0)
        emit dataChanged(index(row - 1, 0), index(row - 1, count - 1));
}

int GridModel::rowHeight(int row) const
{
    if (row < 0 || row >= m_rowCount)
        return 0;
    // Loaded rows carry no height of their own, so each one shows the grid's default height.
    if (isVirtualRow(row))
        return m_grid->m_defaultRowHeight;
    return m_rows.at(row).height;
}

void GridModel::setRowHeightValue(int row, int height)
{
    // Heights and tags of loaded rows are not kept, so setting them is dropped.
    if (row >= 0 && row < m_rowCount && !isVirtualRow(row))
        m_rows[row].height = height;
}

int GridModel::rowTag(int row) const
{
    if (row < 0 || row >= m_rowCount || isVirtualRow(row))
        return 0;
    return m_rows.at(row).tag;
}

void GridModel::setRowTag(int row, int tag)
{
    if (row >= 0 && row < m_rowCount && !isVirtualRow(row))
        m_rows[row].tag = tag;
}

void GridModel::cellChanged(int row, int col)
{
    if (!m_grid->m_autoRedraw)
        return;
    // Grid row 0 lives in the horizontal header, so its change is signalled as a header change;
    // other rows map to model row row - 1.
    if (row == 0) {
        emit headerDataChanged(Qt::Horizontal, col, col);
    } else {
        const QModelIndex at = index(row - 1, col);
        emit dataChanged(at, at);
    }
}

void GridModel::setGridRows(int rows)
{
    // At least one grid row, the header, always stays.
    rows = qMax(1, rows);
    if (rows == m_rowCount)
        return;
    if (rows > m_rowCount) {
        // Model rows are grid rows minus one. For example, growing from 3 to 5 grid rows inserts
        // model rows 2 and 3, which are grid rows 3 and 4.
        beginInsertRows({}, m_rowCount - 1, rows - 2);
        // In the on-demand mode only the count moves: m_rows keeps just the header, and the loaded
        // rows supply the rest.
        if (!m_grid->m_virtualRows)
            m_rows.insert(m_rowCount, rows - m_rowCount, newRow());
        m_rowCount = rows;
        endInsertRows();
    } else {
        beginRemoveRows({}, rows - 1, m_rowCount - 2);
        if (!m_grid->m_virtualRows)
            m_rows.resize(rows);
        m_rowCount = rows;
        endRemoveRows();
    }
}

void GridModel::insertGridRows(int row, int count)
{
    // The position is clamped to 1..m_rowCount. An insert at the header goes before row 1, and one
    // past the end appends.
    row = qBound(1, row, m_rowCount);
    if (count <= 0)
        return;
    beginInsertRows({}, row - 1, row - 1 + count - 1);
    if (!m_grid->m_virtualRows)
        m_rows.insert(row, count, newRow());
    m_rowCount += count;
    endInsertRows();
}

void GridModel::removeGridRows(int row, int count)
{
    if (row < 1 || row >= m_rowCount || count <= 0)
        return;
    // The count is cut to the rows from row on. With 5 grid rows, removing 10 from row 3 removes 2
    // rows, which are model rows 2 and 3.
    count = qMin(count, m_rowCount - row);
    beginRemoveRows({}, row - 1, row - 1 + count - 1);
    if (!m_grid->m_virtualRows)
        m_rows.remove(row, count);
    m_rowCount -= count;
    endRemoveRows();
}

void GridModel::setGridCols(int cols)
{
    cols = qMax(1, cols);
    if (cols == m_colCount)
        return;
    // A change of width resets the model instead of inserting columns. Every stored row, the
    // header included, is resized so that its texts and cells stay m_colCount wide.
    beginResetModel();
    for (RowData &row : m_rows) {
        row.texts.resize(cols);
        row.cells.resize(cols);
    }
    m_colCount = cols;
    endResetModel();
}

void GridModel::resetRows()
{
    beginResetModel();
    // Only the header row, with its texts and cells, is kept.
    m_rows.resize(1);
    m_rowCount = 1;
    endResetModel();
}

void GridModel::refreshAll()
{
    // With only the header there are no model rows, so only the header is signalled.
    if (m_rowCount > 1)
        emit dataChanged(index(0, 0), index(m_rowCount - 2, m_colCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, m_colCount - 1);
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // Model row 0 is grid row 1.
    const int row = index.row() + 1;
    const int col = index.column();
    if (!inRange(row, col))
        return {};
    // This is nullptr for loaded rows, so their alignment, font and background come from the
    // column or the defaults below.
    const CellData *stored = cell(row, col);
    // The cell type is read through the grid rather than the stored cell, so it also applies to
    // loaded rows.
    const int type = m_grid->Cell(row, col).CellType();
    switch (role) {
    case Qt::DisplayRole:
        // Check box cells show only the mark. Their text is still given for editing.
        if (type == CellTypeCheckBox)
            return {};
        return text(row, col);
    case Qt::EditRole:
        return text(row, col);
    case Qt::CheckStateRole:
        if (type != CellTypeCheckBox)
            return {};
        return isTicked(text(row, col)) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
        int code = stored ? stored->alignment : -1;
        // An alignment of -1 means unset: the cell's own alignment is used first, then its
        // column's.
        if (code < 0)
            code = m_grid->m_columns.value(col).alignment;
        if (type == CellTypeCheckBox)
            return int(Qt::AlignCenter);
        return int(gridAlignment(code));
    }
    case Qt::FontRole:
        if (stored && stored->bold) {
            QFont font = m_grid->font();
            font.setBold(true);
            return font;
        }
        return {};
    case Qt::BackgroundRole:
        if (stored && stored->backColor.isValid())
            return stored->backColor;
        // Unset backgrounds are white rather than taken from the view's palette.
        return QColor(Qt::white);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= m_colCount)
        return {};
    const CellData &header = m_rows.at(0).cells.at(section);
    if (role == Qt::DisplayRole)
        return m_rows.at(0).texts.at(section);
    if (role == Qt::TextAlignmentRole)
        return int(header.alignment < 0 ? Qt::AlignCenter : gridAlignment(header.alignment));
    return {};
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    const int row = index.row() + 1;
    const int col = index.column();
    // Cells that cannot be edited stay enabled and selectable. A non-zero select mode, a locked
    // cell or a hidden column stops here.
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    GridCell gridCell = m_grid->Cell(row, col);
    // A hidden column (the key column) is no place to type: its editor would not show.
    if (m_grid->m_selectMode != 0 || gridCell.Locked() || m_grid->isColumnHidden(col))
        return result;
    if (gridCell.CellType() == CellTypeCheckBox)
        return result | Qt::ItemIsUserCheckable;
    return result | Qt::ItemIsEditable;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    const int row = index.row() + 1;
    if (role == Qt::CheckStateRole) {
        const bool ticked = value.toInt() == Qt::Checked;
        // A tick is written as "1" and an untick as "0", which isTicked reads back. The write goes
        // through the grid's cell rather than storeText.
        m_grid->Cell(row, index.column())
            .setText(ticked ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    if (role == Qt::EditRole) {
        m_grid->Cell(row, index.column()).setText(value.toString());
        return true;
    }
    return false;
}

RowData GridModel::newRow() const
{
    // New rows take the current width, the grid's default height and tag 0.
    return RowData { QStringList(m_colCount), QList<CellData>(m_colCount),
                     m_grid->m_defaultRowHeight, 0 };
}

} // namespace kx
