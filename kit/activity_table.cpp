/*
 * Keeps one span of rows and searches it by number. The rows themselves are not copied, so they
 * must outlive every lookup; until a table is set, searches find nothing.
 */
#include "kit/activity_table.h"

namespace kit {
namespace {

std::span<const ActivityRow>& rows() {
    static std::span<const ActivityRow> table;
    return table;
}

}  // namespace

void setActivityTable(std::span<const ActivityRow> table) { rows() = table; }
std::span<const ActivityRow> activityTable() { return rows(); }

const ActivityRow* findActivity(int number) {
    for (const ActivityRow& row : rows()) {
        if (row.number == number) return &row;
    }
    return nullptr;
}

}  // namespace kit
