; hands a hook to the record at A1, then waits for the animation end
        org     $029B64
        move.l  #$00029C4A, 416(a1)    ; 029B64
        move.l  #$00029B72, (a4)       ; 029B6C
        jsr     $1A88C.l               ; 029B72
        tst.b   124(a4)                ; 029B78
        bpl.w   $02861E                ; 029B7C
        move.w  #99, 246(a4)           ; 029B80
        ori.b   #$80, 209(a4)          ; 029B86
        move.w  194(a4), 114(a4)       ; 029B8C
        jsr     $4D50.l                ; 029B92
