; spawn of the scene's child task $056766 (priority $3500) with this record
; as its parent, progress 1, then the scene $056740
        org     $056712
        andi.b  #$FD, $2787(a5)         ; 056712
        clr.w   $5930(a5)               ; 056718 backdrop colour
        lea     $056766(pc), a0         ; 05671C
        move.w  #$3500, d0              ; 056720
        nop                             ; 056724
        jsr     $002BB8.l               ; 056726 task allocator
        move.l  a4, 132(a1)             ; 05672C parent
        move.b  #1, 209(a4)             ; 056730
        move.l  #$00056740, $500(a5)    ; 056736
        rts                             ; 05673E
