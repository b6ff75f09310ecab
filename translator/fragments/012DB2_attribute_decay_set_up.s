; attribute decay set-up: registers cleared, the other record's attribute
; index, then the halving body
        org     $012DB2
        moveq   #0, d0                  ; 012DB2
        moveq   #0, d1                  ; 012DB4
        moveq   #0, d2                  ; 012DB6
        moveq   #0, d3                  ; 012DB8
        moveq   #0, d4                  ; 012DBA
        moveq   #0, d5                  ; 012DBC
        move.b  240(a4), d3             ; 012DBE
        bra.s   $012D48                 ; 012DC2
