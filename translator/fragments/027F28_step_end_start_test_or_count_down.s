; failed test: the step ends; else the step test on step 0, the hold count-down otherwise
        org     $027F28
        bmi.s   $027EF8                 ; 027F28
        tst.b   371(a4)                 ; 027F2A
        bne.s   $027EF0                 ; 027F2E
        bsr.w   $026796                 ; 027F30
