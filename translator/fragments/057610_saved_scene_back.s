; after the call of $057624: the saved scene handler back once the progress
; count is negative
        org     $057610
        bsr.w   $057624                 ; 057610
        tst.b   $5D1(a5)                ; 057614
        bpl.s   $057620                 ; 057618
        move.l  $536(a5), $500(a5)      ; 05761A
        rts                             ; 057620
