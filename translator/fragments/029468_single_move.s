; single move: attributes 7 / $2B, move code $79, variant $A7 as the action;
; handler $02949E waits for the hold
        org     $029468
        move.b  #7, 264(a4)             ; 029468
        move.b  #$2B, 239(a4)           ; 02946E
        jsr     $00012CB0.l             ; 029474
        move.w  #$0079, 246(a4)         ; 02947A
        andi.b  #$7F, 226(a4)           ; 029480
        move.w  #$00A7, 210(a4)         ; 029486
        move.w  210(a4), 112(a4)        ; 02948C
        jsr     $00004D50.l             ; 029492
        move.l  #$0002949E, (a4)        ; 029498
