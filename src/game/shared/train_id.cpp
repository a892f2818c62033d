// Train identifiers have no behaviour of their own yet.
#include "game/shared/train_id.h"
