// The version of this build as the interface shows and compares it. package.json is its one
// source: the executable and the .deb read the same field when they are built.
import { version } from '../../package.json';

export const CURRENT_APP_VERSION: string = version;
