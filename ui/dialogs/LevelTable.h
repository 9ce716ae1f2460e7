// The table of the calculation model's further levels: one row per level,
// its kind (donor or acceptor), its dopant, depth in meV, density in cm^-3
// and, where given, its degeneracy factor (an empty cell leaves the
// material's default, 2 for donors and 4 for acceptors), then the depth in
// force at that density. The fields of the main window are levels 1 and 2
// of each kind; the rows are numbered on from 3 in their kind (Ed3, Ed4,
// ..., Ea3, ...), as the engine numbers them.
//
// The dopant of a row is "深さで指定" (the depth and degeneracy as typed, a
// plain level), a species of the material (its ground state, degeneracy,
// doping-dependent depth, localised fraction and excited states, the cells
// of depth and degeneracy showing its values and not editable), or a dopant
// file chosen with "ファイルから…".
#pragma once

#include <QTableWidget>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Level.h"
#include "Material.h"

QT_BEGIN_NAMESPACE
class QComboBox;
QT_END_NAMESPACE

namespace tessmar::ui {

class LevelTable : public QTableWidget {
    Q_OBJECT

  public:
    enum Column { kKind, kDopant, kDepth, kDensity, kDegeneracy, kEffectiveDepth, kColumns };

    // The path of a dopant file the user chooses; nothing when cancelled.
    using ChooseFile = std::function<std::optional<std::string>()>;

    explicit LevelTable(ChooseFile chooseFile = {}, QWidget *parent = nullptr);

    // The material whose species the rows offer. Rows that hold a species
    // of another material keep it, named with its material.
    void SetMaterial(const physics::Material &material);

    // Shows these levels, one row each, with texts that read back to the
    // same extended values.
    void SetLevels(std::span<const physics::Level> levels);

    // The levels as the rows give them, each number read with StrToFloat.
    // A cell that is empty, holds no number, or a number no level of
    // `material` can have (a depth outside 0 to its gap at 0 K, a negative
    // density, a degeneracy not above 0) raises an Error that names the level
    // and the column ("ドナー準位 4 の密度: …"), with that cell made the
    // current one.
    std::vector<physics::Level> Levels(const physics::Material &material);

    // A new donor row at the end, its cells empty, the depth cell current.
    void AddRow();
    // Removes the rows with a selected cell, or else the current row.
    void RemoveChosenRows();

    // The kind and dopant lists of a row.
    QComboBox *KindList(int row) const;
    QComboBox *DopantList(int row) const;

  private:
    // The dopant list's entries other than a species: its data.
    static constexpr int kByDepth = -1;
    static constexpr int kFromFile = -2;

    void AppendRow(const physics::Level *level);
    // "Ed3", "Ea3", ... in the vertical header.
    void NumberRows();
    // "ドナー準位 4 の密度": the level of a row and a column, in words.
    QString CellName(int row, int column) const;

    // The species a row's list offers: those of the material of its kind,
    // and the row's own dopant when it is none of them; `chosen` selected.
    void FillDopantList(int row, std::optional<std::size_t> chosen);
    // The dopant chosen on a row, or nothing for a level given by depth.
    const physics::Level *ChosenDopant(int row) const;
    // A choice in a row's dopant list: the cells follow it; "ファイルから…"
    // reads a file.
    void DopantChosen(int row);
    // The depth and degeneracy cells show the dopant's values, not editable,
    // or are the user's again.
    void ShowDopantCells(int row);
    // The depth in force at the density typed: E(N), and b(N) and g(300 K)
    // in its tooltip.
    void ShowEffectiveDepth(int row);
    // The index in dopants_ of this dopant, added when new.
    std::size_t Keep(const physics::Level &dopant, const QString &origin);
    int RowOf(const QObject *list) const;

    ChooseFile chooseFile_;
    physics::Material material_ = physics::ClassicMaterial();
    // Every dopant a list of this table has offered, with where it comes
    // from ("" for the material's own species): the lists hold indices.
    struct KeptDopant {
        physics::Level level;
        QString origin;
    };
    std::vector<KeptDopant> dopants_;
};

} // namespace tessmar::ui
