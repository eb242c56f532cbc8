#pragma once

namespace varnoka {

class Windows;

// The main window's place, size and zoom and the pupil's choices of graph and table (graph kind, markers,
// the box plot under the graph, the tick step, the table's columns and the relative column's form), kept
// between runs: restored into the lesson at start, saved from it. SaveChoices writes them to disk at once.
void RestoreSavedChoices(Windows& windows);
void SaveChoices(Windows& windows);

}  // namespace varnoka
