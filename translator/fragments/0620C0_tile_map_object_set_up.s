; tile-map object with the caller's parameters: set-up, bar rows, then the
; handler that forces the scale request every frame
        org     $0620C0
        jsr     $6BD2.w                 ; 0620C0 set-up from the block
        jsr     $6D82.w                 ; 0620C4 bar rows
        move.w  #9, 96(a4)              ; 0620C8
        move.l  #$0006211C, (a4)        ; 0620CE
        bra.s   $06211C                 ; 0620D4
