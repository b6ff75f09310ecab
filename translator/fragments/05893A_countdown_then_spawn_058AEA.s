; frame record state: count the word +210 down; when it goes negative start
; the task $058AEA (priority $3500), set up further at $058950
        org     $05893A
        subq.w  #1, 210(a4)             ; 05893A
        bmi.s   $058942                 ; 05893E
        rts                             ; 058940
        move.w  #$3500, d0              ; 058942
        lea     $058AEA.l, a0           ; 058946
        jsr     $2BB8.w                 ; 05894C task allocator
