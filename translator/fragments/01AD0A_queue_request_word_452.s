; the request number kept in word +452 queued
        org     $01AD0A
        move.w  452(a4), d0             ; 01AD0A
        jsr     $006AA8.l               ; 01AD0E
