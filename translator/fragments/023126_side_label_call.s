; A0 and A4 saved, then the side label writer.
        org     $023126
        movem.l a0/a4, -(a7)            ; 023126
        bsr.w   $023310                 ; 02312A side label writer
