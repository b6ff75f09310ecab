; frame record state: count the scene word down; when it goes negative start
; the task $0547CC (priority $3500)
        org     $054752
        subq.w  #1, $5D2(a5)            ; 054752
        bmi.s   $05475A                 ; 054756
        rts                             ; 054758
        lea     $0547CC(pc), a0         ; 05475A
        move.w  #$3500, d0              ; 05475E
        jsr     $002BB8.l               ; 054762 task allocator
