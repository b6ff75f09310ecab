; Full-size end of the shrink request: $0FFF for every sprite, all sixteen
; column shrink bytes 15, the update list pointer written back.
        org     $0073B0
        move.w  #$0FFF, d3              ; 0073B0
        move.w  d3, (a0)+               ; 0073B4
        dbra    d0, $0073B4             ; 0073B6
        move.l  #$0F0F0F0F, 64(a4)      ; 0073BA
        move.l  #$0F0F0F0F, 68(a4)      ; 0073C2
        move.l  #$0F0F0F0F, 72(a4)      ; 0073CA
        move.l  #$0F0F0F0F, 76(a4)      ; 0073D2
        move.l  a0, $38B6(a5)           ; 0073DA
        rts                             ; 0073DE
