        org     $011294
        move.l  54(a4), (a4)            ; 011294 handler from slot a
        movea.l (a4), a0                ; 011298
        jmp     (a0)                    ; 01129A
