; the screen's top from the object's height above its ground, then the scale
; request
        org     $052112
        move.w  28(a4), d0              ; 052112
        sub.w   32(a4), d0              ; 052116
        move.w  d0, $308E(a5)           ; 05211A
        jsr     $732C.w                 ; 05211E scale request
