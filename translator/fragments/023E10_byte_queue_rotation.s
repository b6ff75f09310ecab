; Unless byte +2 of the script at A0 is 1, both three-byte queues of the
; record turn by one place; the front of the +202 queue comes back at its
; end with bit 7 set.
        org     $023E10
        cmpi.b  #1, 2(a0)               ; 023E10
        beq.s   $023E44                 ; 023E16
        move.b  202(a4), d0             ; 023E18
        move.b  198(a4), d1             ; 023E1C
        ori.b   #$80, d0                ; 023E20
        move.b  203(a4), 202(a4)        ; 023E24
        move.b  199(a4), 198(a4)        ; 023E2A
        move.b  204(a4), 203(a4)        ; 023E30
        move.b  200(a4), 199(a4)        ; 023E36
        move.b  d0, 204(a4)             ; 023E3C
        move.b  d1, 200(a4)             ; 023E40
        rts                             ; 023E44
