; request $81, then return
        org     $0171B0
        move.w  #$81, d0                ; 0171B0
        jsr     $6AA8.w                 ; 0171B4
        rts                             ; 0171B8
