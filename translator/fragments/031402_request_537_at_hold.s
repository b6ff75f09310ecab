; jumping attack: handler $031408; at the held last frame request $0537,
; else the frame tail at $0310D6
        org     $031402
        move.l  #$00031408, (a4)        ; 031402
        tst.b   124(a4)                 ; 031408
        bpl.w   $0310D6                 ; 03140C
        move.w  #$0537, d0              ; 031410
        jsr     $6AA8.w                 ; 031414 its address word reads from $031416 as BPL.S
