// Plane geometry on rings: closed lists of [x, y].
import Clipper from 'clipper-lib';
import earcut, {flatten} from 'earcut';

/** Steps to a world unit; outlines are rounded to them. */
export const GRID = 20;

const toPath = (ring) => ring.map(([x, y]) => ({X: Math.round(x * GRID), Y: Math.round(y * GRID)}));
const toRing = (path) => path.map(({X, Y}) => [X / GRID, Y / GRID]);

export const distance = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]);
export const area = (ring) => Math.abs(Clipper.Clipper.Area(toPath(ring))) / GRID ** 2;
export const contains = (ring, point) => Clipper.Clipper.PointInPolygon(toPath([point])[0], toPath(ring)) !== 0;

/** [left, bottom, right, top] */
export function bounds(points) {
  const [xs, ys] = [points.map(([x]) => x), points.map(([, y]) => y)];
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)];
}

export function distanceToSegment(point, a, b) {
  const [dx, dy] = [b[0] - a[0], b[1] - a[1]];
  const along = ((point[0] - a[0]) * dx + (point[1] - a[1]) * dy) / (dx * dx + dy * dy || 1);
  const t = Math.max(0, Math.min(along, 1));
  return distance(point, [a[0] + t * dx, a[1] + t * dy]);
}

/** Douglas and Peucker's simplification, with a tolerance that depends on the place. */
function simplifyLine(line, toleranceAt) {
  const [first, last] = [line[0], line.at(-1)];
  const errors = line.map((point) => distanceToSegment(point, first, last) / toleranceAt(point));
  const worst = errors.indexOf(Math.max(...errors));
  if (errors[worst] <= 1) return [first];
  return [...simplifyLine(line.slice(0, worst + 1), toleranceAt), ...simplifyLine(line.slice(worst), toleranceAt)];
}

/** Drops detail, and untangles what then crosses itself. Gives polygons: an outer ring and its holes. */
export function simplify(rings, toleranceAt) {
  const clipper = new Clipper.Clipper();
  const paths = rings.map((ring) => toPath(simplifyLine([...ring, ring[0]], toleranceAt)));
  clipper.AddPaths(paths, Clipper.PolyType.ptSubject, true);
  const tree = new Clipper.PolyTree();
  clipper.Execute(Clipper.ClipType.ctUnion, tree, Clipper.PolyFillType.pftPositive, Clipper.PolyFillType.pftPositive);
  return Clipper.JS.PolyTreeToExPolygons(tree).map(({outer, holes}) => [outer, ...holes].map(toRing));
}

/** The parts of a ring that lie below and above a height. */
export function splitAt(ring, y) {
  const [left, bottom, right] = bounds(ring);
  const clipper = new Clipper.Clipper();
  clipper.AddPath(toPath(ring), Clipper.PolyType.ptSubject, true);
  clipper.AddPath(toPath([[left, bottom], [right, bottom], [right, y], [left, y]]), Clipper.PolyType.ptClip, true);
  return [Clipper.ClipType.ctIntersection, Clipper.ClipType.ctDifference].map((operation) => {
    const paths = [];
    clipper.Execute(operation, paths);
    return paths.map(toRing);
  });
}

/** Moves the outline outwards, or inwards for a negative amount, with round corners. */
export function grow(rings, amount) {
  const offset = new Clipper.ClipperOffset();
  offset.AddPaths(rings.map(toPath), Clipper.JoinType.jtRound, Clipper.EndType.etClosedPolygon);
  const grown = [];
  offset.Execute(grown, amount * GRID);
  return grown.map(toRing);
}

/** Flat lists of the polygons' coordinates, in grid steps, and of their triangles' corners. */
export function triangulate(polygons) {
  const points = [];
  const triangles = [];
  for (const polygon of polygons) {
    const {vertices, holes} = flatten(polygon);
    triangles.push(...earcut(vertices, holes).map((corner) => corner + points.length / 2));
    points.push(...vertices.map((value) => Math.round(value * GRID)));
  }
  return {points, triangles};
}
