; places an object at (160, 160), sets up its fields and queues request $6B
        org     $060C0C
        filler  2                      ; 060C0C the code starts at 060C0E
        tst.b   114(a0,d0.w)           ; 060C0E
        move.w  #$0400, 44(a4)         ; 060C12
        move.w  #$00A0, 24(a4)         ; 060C18
        move.w  #$00A0, 28(a4)         ; 060C1E
        move.w  #$FFFF, 46(a4)         ; 060C24
        ori.b   #2, $2787(a5)          ; 060C2A
        move.w  #$0040, 210(a4)        ; 060C30
        clr.w   212(a4)                ; 060C36
        move.l  #$00060C48, (a4)       ; 060C3A
        move.w  #$006B, d0             ; 060C40
        jsr     $6AA8.w                ; 060C44
