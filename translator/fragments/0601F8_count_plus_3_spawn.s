; member count +3, then a task with the handler $0603A4 at priority $C800
        org     $0601F8
        addq.w  #3, $5D2(a5)            ; 0601F8 member count
        move.w  #$C800, d0              ; 0601FC
        lea     $0603A4(pc), a0         ; 060200
        jsr     $2BB8.w                 ; 060204 task allocation
