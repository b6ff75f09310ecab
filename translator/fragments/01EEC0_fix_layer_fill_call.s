; The fix-layer fill step.
        org     $01EEC0
        jsr     $2566.w                 ; 01EEC0
