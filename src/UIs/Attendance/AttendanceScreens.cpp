#include "Managers/Manager.h"
#include "UIBases/UIManager.h"
#include "UIs/Attendance/UI_Attendance.h"
#include "UIs/PopupOpeners.h"

void RegisterAttendanceScreens() {
    PopupOpeners::Add("UI_Attendance", [] { return Manager::UI().ShowPopupUI<UI_Attendance>(); });
}
