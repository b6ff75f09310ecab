; repeated throw: the handler $040C54 each frame; an event frame clears its
; bit and queues request $04E0 before the throw; otherwise the hold test
        org     $040C4E
        move.l  #$00040C54, (a4)        ; 040C4E
        tst.b   125(a4)                 ; 040C54 event bit
        bpl.w   $040CBE                 ; 040C58 hold test
        andi.b  #$7F, 125(a4)           ; 040C5C
        move.w  #$04E0, d0              ; 040C62
        jsr     $6AA8.w                 ; 040C66 request
