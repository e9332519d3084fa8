'use strict';
// The corpus fit: a sample of the Song ci, each recognised by the program
// against the new library as a reader would use it (no pattern given), and
// checked against the pattern it picks when that is a form of its own tune.

const { checkBatch, withLibrary } = require('./engine');

// Every tenth Song ci with a known tune keeps the figure cheap to rebuild.
const SAMPLE_EVERY = 10;
const WELL_FITTING = 0.9;

async function corpusFit(songCi, patterns, libraryBytes, dataDir) {
  const tuneOfPattern = new Map(patterns.filter((p) => p.tune).map((p) => [p.name, p.tune]));
  const shippedTunes = new Set(tuneOfPattern.values());
  const sample = songCi.filter((poem, i) => i % SAMPLE_EVERY === 0 && shippedTunes.has(poem.tuneOfIndex));
  const reports = await withLibrary(dataDir, libraryBytes, (dir) => checkBatch(sample.map((poem) => poem.text), dir));
  const figure = { sampled: sample.length, ownTune: 0, judged: 0, fits: 0, wellFitting: 0 };
  reports.forEach((report, i) => {
    const picked = report.candidates && report.candidates[0];
    if (!picked || tuneOfPattern.get(picked.pattern) !== sample[i].tuneOfIndex) return;
    ++figure.ownTune;
    figure.judged += report.judged;
    figure.fits += report.fits;
    if (report.fits >= WELL_FITTING * report.judged) ++figure.wellFitting;
  });
  return figure;
}

module.exports = { corpusFit, SAMPLE_EVERY, WELL_FITTING };
