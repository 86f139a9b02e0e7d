// The version of this build as the interface shows and compares it. Kept in step with the
// executable's version resource and package.json.
export const CURRENT_APP_VERSION = '0.4.8';
