// The interfaces' destructors, so that each has one home for its virtual table.
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "view_util/MenuMaker.h"

GlobalActions::~GlobalActions() = default;

CoreActions::~CoreActions() = default;

MenuMaker::~MenuMaker() = default;
