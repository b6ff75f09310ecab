; action 39 start: step argument cleared, then the shared set-up of the
; variant at $016678
        org     $015102
        clr.l   170(a4)                 ; 015102
        bra.w   $016678                 ; 015106
        jsr     $0142F0.l               ; 01510A
