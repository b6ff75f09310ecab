; drifting figure: variant $F2, palette group A5+$5CF, component 2, display key
; $0200, placed at (160, 272), then the drift start at $05EDA4
        org     $0614BE
        move.w  #$00F2, 114(a4)         ; 0614BE
        move.b  $5CF(a5), 218(a4)       ; 0614C4
        move.b  #2, 48(a4)              ; 0614CA
        move.w  #$0200, 44(a4)          ; 0614D0
        move.w  #160, 24(a4)            ; 0614D6
        move.w  #$0110, 28(a4)          ; 0614DC
        bra.w   $05EDA4                 ; 0614E2
