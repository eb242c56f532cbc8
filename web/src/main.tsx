import { render } from 'preact';

import { App } from './App';
import { newLessonSession } from './core';
import './style.css';

render(<App sessionReady={newLessonSession()} />, document.getElementById('app')!);
