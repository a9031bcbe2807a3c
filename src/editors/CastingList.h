#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace vellorin {

class MAIN_P;
class MENU_P;

// The casting list window MENU_P: opened by a left click on the casting bar, or brought
// forward when it is open.
void openCastingList(MAIN_P& window);
void closeCastingList();

// The open list, or nullptr.
MENU_P* castingListWindow();

// A casting renamed on the main window's bar: the open list shows the new name too.
void castingListRenamed(int button, const QString& name);

// Loads casting 50 * castingPage + p onto the table and makes it ready to start.
QCoro::Task<> START_CASTING(MAIN_P& window, int p);

} // namespace vellorin
