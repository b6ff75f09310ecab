; the new record at A1 takes the parent, the script's second byte and the x and
; y offsets, then the placement on the parent
        org     $02505E
        move.l  132(a4), 132(a1)        ; 02505E
        move.b  195(a4), 195(a1)        ; 025064
        move.w  24(a4), 24(a1)          ; 02506A
        move.w  28(a4), 28(a1)          ; 025070
        bra.w   $024CF2                 ; 025076
