// A schedule's picture on the welcome screen: its theme's background colour with the first lines
// of its first text slide in the theme's text colour and family, or a calendar icon without text.
// (Background stills, pictures and videos come with the media library.)
import { Icon } from '../../lib/ui/Icon';
import type { Schedule } from '../../model/records';
import { thumbnailText } from './welcomeDerivations';

export interface ScheduleThumbnailProps {
  schedule: Schedule;
  /** The featured card: larger text and the item's title at the bottom left. */
  large?: boolean;
}

export function ScheduleThumbnail({ schedule, large = false }: ScheduleThumbnailProps) {
  const { theme } = schedule;
  const text = thumbnailText(schedule.songs);
  return (
    <div
      className="@container relative flex aspect-video w-full items-center justify-center overflow-hidden"
      style={{ backgroundColor: theme.backgroundColor || '#000' }}
    >
      {text ? (
        <p
          className="px-[6%] text-center leading-tight font-bold"
          style={{
            color: theme.textColor || '#FFFFFF',
            fontFamily: theme.fontFamily,
            fontSize: large ? '6.5cqw' : '7cqw',
            textShadow: '0 2px 8px rgba(0,0,0,0.6)',
          }}
        >
          {text.lines.map((line, index) => (
            <span key={index} className="block">
              {line}
            </span>
          ))}
        </p>
      ) : (
        <Icon name="calendar_month" size={large ? 48 : 32} className="text-white/25" />
      )}
      {large && text && <span className="absolute bottom-2 left-3 text-xs text-white/70">{text.title}</span>}
    </div>
  );
}
