; Per-side spawner: for the slots 2, 1, 0 that differ from the side's count
; byte, a task with handler $0240C2 and priority $9000.
        org     $024008
        filler  2                       ; 024008 the fragment starts at 02400A
        btst    #0, $170(a4)            ; 02400A side
        beq.s   first_side              ; 024010
        lea     $2854(a5), a2           ; 024012 second side block
        lea     $024284(pc), a3         ; 024016
        move.w  #$0024, d6              ; 02401A
first_side:
        moveq   #0, d2                  ; 02401E
        moveq   #2, d5                  ; 024020
slot:
        move.b  2(a2), d7               ; 024022 count
        moveq   #0, d4                  ; 024026
        cmpi.b  #2, d7                  ; 024028
        bls.s   count_ok                ; 02402C
        moveq   #2, d7                  ; 02402E
count_ok:
        cmp.b   d7, d5                  ; 024030
        beq.w   $0240BC                 ; 024032 slot skipped
        bcc.s   above                   ; 024036
        moveq   #-1, d4                 ; 024038
above:
        .word   $48E7, $0100            ; 02403A movem.l d7,-(a7)
        move.w  #$9000, d0              ; 02403E priority
        lea     $0240C2(pc), a0         ; 024042 handler
        jsr     $2BB8.w                 ; 024046 task allocation
