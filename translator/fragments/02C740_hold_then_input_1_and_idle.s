; frame tail until the animation holds; then side input byte 0 := 1 and idle
        org     $02C740
        tst.b   124(a4)                 ; 02C740
        bpl.w   $02BB38                 ; 02C744
        move.b  #1, 164(a4)             ; 02C748
        jmp     $0001ADE2.l             ; 02C74E
