// The driving scene "general" is built in parts, in this order; a later part finds the
// objects of an earlier one by name or type, and stops the build with a kit::WiringError
// naming what it misses. wireGeneral runs last and connects what the depot switches on
// to the parts that made it.
#pragma once

namespace engine {
class Scene;
}

namespace content::general {

void buildDepot(engine::Scene& scene);          // the hall, the trains, the carousel, the line panel, exit menu
void buildLine(engine::Scene& scene);           // the line sections and the line builder
void buildDrivingScreen(engine::Scene& scene);  // speed, limits, score, messages, information line
void buildCab(engine::Scene& scene);            // the cab panel, preparation, lights, cameras, horn
void buildRun(engine::Scene& scene);            // stops and passengers, signals, the result window, autopilot
void buildRecorder(engine::Scene& scene);       // the announcement recorder
void wireRecorder(engine::Scene& scene);        // the route displays it writes on the depot's cars
void buildLesson(engine::Scene& scene);         // the driving lesson's card, outline and summary
void wireGeneral(engine::Scene& scene);

void buildGeneral(engine::Scene& scene);

}  // namespace content::general
