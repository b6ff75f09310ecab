; backdrop white, member count +2, then a task with the handler $06091A at
; priority $C800
        org     $0608C0
        move.w  #$7FFF, $5930(a5)       ; 0608C0 backdrop
        addq.w  #2, $5D2(a5)            ; 0608C6 member count
        move.w  #$C800, d0              ; 0608CA
        lea     $06091A(pc), a0         ; 0608CE
        jsr     $2BB8.w                 ; 0608D2 task allocation
