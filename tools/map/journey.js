// The countries that can wear a flag, by their names in the atlas. Places are [longitude, latitude].
//
//   park  where the traveller stands: on the mainland, and clear of the flag's emblem
//   flag  [longitude, latitude, width] of a flag that keeps its proportions, whose edges run on to the borders;
//         without it the flag is stretched over the mainland
export const journey = {
  France: {park: [2.4, 46.5], flag: [2.4, 46.5, 9.5]},
  Germany: {park: [10.2, 50.6]},
  Italy: {park: [12.6, 42.7], flag: [12.4, 42.5, 9]},
  Austria: {park: [14.9, 46.9]},
  Romania: {park: [25, 45.5]},
  Ukraine: {park: [32, 48.8]},
  Lithuania: {park: [24.2, 54.4]},
  Finland: {park: [27.6, 62.2], flag: [27.3, 64, 12]},
  Sweden: {park: [14.6, 57.6], flag: [15.9, 60.2, 10]},
  Denmark: {park: [9.1, 55.15], flag: [10.1, 56.2, 5]},
  Netherlands: {park: [5.7, 51.55]},
  Belgium: {park: [5.3, 50]},
  Ireland: {park: [-8, 52.3]},
  Iceland: {park: [-18, 64]},
  Canada: {park: [-75.5, 47.3], flag: [-74.5, 50.8, 15]},
  Colombia: {park: [-73.5, 3.6]},
  Peru: {park: [-75, -10.5]},
  Chile: {park: [-69.8, -27], flag: [-67.9, -24.4, 5.6]},
  Senegal: {park: [-13.2, 13.3], flag: [-14.7, 14.9, 5.4]},
  Ghana: {park: [-1.6, 5.7], flag: [-1, 8.2, 7]},
  Nigeria: {park: [8, 9]},
  Morocco: {park: [-8.4, 30.1], flag: [-5.9, 32.6, 11]},
  Tunisia: {park: [9.8, 32.5], flag: [9.4, 35.2, 5.6]},
  Turkey: {park: [37.5, 37.5], flag: [35.5, 39, 10.5]},
  Pakistan: {park: [68.3, 26.4], flag: [68.3, 29.7, 10]},
  Bangladesh: {park: [89.3, 22.5], flag: [90.2, 24.1, 4.4]},
  Thailand: {park: [101.6, 14.3], flag: [101, 15.8, 11]},
  Laos: {park: [104.6, 18], flag: [102.7, 19.6, 6]},
  Vietnam: {park: [108.1, 13.4], flag: [105.3, 21.7, 5.6]},
  Japan: {park: [135.4, 35], flag: [138.8, 36.2, 6]},
};
