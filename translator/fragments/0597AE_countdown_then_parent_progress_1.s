; countdown; when it runs out the parent's progress byte becomes 1 and the
; task ends
        org     $0597AE
        subq.w  #1, 210(a4)             ; 0597AE
        bpl.s   $0597C2                 ; 0597B2
        movea.l 132(a4), a0             ; 0597B4 parent
        move.b  #1, 209(a0)             ; 0597B8
        jmp     $2C2C.w                 ; 0597BE task free
        rts                             ; 0597C2
