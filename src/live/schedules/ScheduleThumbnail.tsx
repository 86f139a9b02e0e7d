// A schedule's card picture: its theme with the first lines of its first text slide, the featured
// card's a little larger with that item's title at the bottom left.
import type { Schedule } from '../../model/records';
import { ThemeThumbnail } from '../../render/ThemeThumbnail';
import { thumbnailText } from './welcomeDerivations';

export interface ScheduleThumbnailProps {
  schedule: Schedule;
  /** The featured card: slightly smaller text, a larger icon and the item's title at the bottom left. */
  large?: boolean;
}

export function ScheduleThumbnail({ schedule, large = false }: ScheduleThumbnailProps) {
  const text = thumbnailText(schedule.songs);
  return (
    <ThemeThumbnail
      theme={schedule.theme}
      lines={text?.lines}
      textSize={large ? 6.5 : 7}
      iconSize={large ? 48 : 32}
      caption={large ? text?.title : undefined}
    />
  );
}
