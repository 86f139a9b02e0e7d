// Whether the window is narrower than the menu bar needs (768 px), following resizes.
import { useWindowNarrowerThan } from '../../lib/useWindowWidth';

const NARROW_BELOW_PX = 768;

export const useNarrowWindow = (): boolean => useWindowNarrowerThan(NARROW_BELOW_PX);
