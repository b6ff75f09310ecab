; frame runner after the frame record's handler: the task pass unless bit 5 of
; A5+$2784 is set
        org     $0090FE
        btst    #5, $2784(a5)           ; 0090FE
        bne.s   $009140                 ; 009104
        bsr.w   $0091BE                 ; 009106
