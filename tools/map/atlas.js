// Reads the countries and lays them flat. A ring is a list of [x, y] in world units, east and north.
import {createRequire} from 'node:module';
import {feature} from 'topojson-client';

import {contains, splitAt} from './rings.js';

// Belgium comes out two travellers wide, and France fits the screen.
export const UNITS_PER_DEGREE = 2.5;
const MAX_LATITUDE = 84;
const RADIANS = Math.PI / 180;

/** Mercator's projection: it keeps each country's familiar shape, and enlarges the small ones of Europe. */
export function project([longitude, latitude]) {
  const angle = Math.max(-MAX_LATITUDE, Math.min(latitude, MAX_LATITUDE)) * RADIANS;
  return [longitude * UNITS_PER_DEGREE, (Math.asinh(Math.tan(angle)) / RADIANS) * UNITS_PER_DEGREE];
}

/** Carries a ring on across the date line, where its longitudes would jump to the other side of the map. */
function unwrap(ring) {
  let previous = ring[0][0];
  const points = ring.map(([longitude, latitude]) => {
    previous = longitude + 360 * Math.round((previous - longitude) / 360);
    return [previous, latitude];
  });
  const [first, last] = [points[0][0], previous];
  const circlesThePole = Math.abs(last - first) > 180;
  if (circlesThePole) points.push([last, -90], [first, -90]);

  const middle = points.reduce((sum, [longitude]) => sum + longitude, 0) / points.length;
  const shift = 360 * Math.round(middle / 360);
  return points.map(([longitude, latitude]) => [longitude - shift, latitude]);
}

export const landAt = (lands, place) => lands.find(({rings}) => contains(rings[0], project(place)));

/** The atlas shows who holds a land. Where a flag of the journey is concerned, the map follows the United Nations. */
function recogniseBorders(lands) {
  const CRIMEA = [34.2, 45.2];
  const SOUTH_OF_MOROCCO = [-8.7, 27.67];
  landAt(lands, CRIMEA).country = 'Ukraine';

  const morocco = lands.find(({country}) => country === 'Morocco');
  const [south, north] = splitAt(morocco.rings[0], project(SOUTH_OF_MOROCCO)[1]);
  morocco.rings = north;
  return [...lands, {country: 'W. Sahara', rings: south}];
}

/** Every island and mainland: {country, rings}, with the outer ring first. */
export function readLands() {
  const topology = createRequire(import.meta.url)('world-atlas/countries-50m.json');
  const lands = feature(topology, topology.objects.countries).features.flatMap(({properties, geometry}) => {
    const polygons = geometry.type === 'Polygon' ? [geometry.coordinates] : geometry.coordinates;
    return polygons.map((rings) => ({country: properties.name, rings: rings.map((ring) => unwrap(ring).map(project))}));
  });
  return recogniseBorders(lands);
}
