// Test page: the title bar as a signed-in operator sees it, checking the product site given on
// the page address (?site=…) for a newer version.
import '../../../src/app/index.css';
import '../../../src/app/fonts.css';
import { createRoot } from 'react-dom/client';
import { installEscapeKey } from '../../../src/lib/ui/useEscapeClose';
import { checkSiteForUpdate } from '../../../src/shell/titleBar/siteUpdateCheck';
import { TopBar } from '../../../src/shell/titleBar/TopBar';

installEscapeKey(window);
createRoot(document.getElementById('root')!).render(
  <TopBar hasSession userEmail="ana@igreja.org" activeSchedule={null} hasUnseenChangelog={false} checkForUpdate={checkSiteForUpdate} />,
);
