; timed state: command bits gathered while the timer runs; at its end the chained
; routine (with the mode hook requested and the kept handler as the resume
; handler) or the kept handler
        org     $014CB8
        move.l  4(a6), d0               ; 014CB8
        or.l    d0, 428(a4)             ; 014CBC
        subq.b  #1, 292(a4)             ; 014CC0
        bpl.w   $014AF2                 ; 014CC4
        tst.b   293(a4)                 ; 014CC8
        beq.w   $014CE8                 ; 014CCC
        ori.b   #$80, $283B(a5)         ; 014CD0
        ori.b   #8, 225(a4)             ; 014CD6
        move.l  288(a4), 454(a4)        ; 014CDC
        movea.l 408(a4), a0             ; 014CE2
        jmp     (a0)                    ; 014CE6
        bra.w   $014B74                 ; 014CE8
