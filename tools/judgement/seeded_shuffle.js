'use strict';
// The samples' one random order: a fixed seed gives the same draw every run.

function mulberry32(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// The items in the order a run of random numbers gives them.
function shuffledBy(items, random) {
  const copy = [...items];
  for (let i = copy.length - 1; i > 0; --i) {
    const j = Math.floor(random() * (i + 1));
    [copy[i], copy[j]] = [copy[j], copy[i]];
  }
  return copy;
}

function shuffled(items, seed) {
  return shuffledBy(items, mulberry32(seed));
}

module.exports = { mulberry32, shuffled, shuffledBy };
