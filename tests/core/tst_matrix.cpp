/*
 * Runs the matrix and vector functions of core/matrix.h on small hand-worked cases under Qt Test.
 * Inputs and results are mostly Mat objects, which join a matrix record to a fixed block of
 * storage. Table-driven tests carry the call itself as a std::function in the row: the data slot
 * records it, and the test slot of the same name later runs it and checks return value, shape,
 * elements or error code. The error code is shared by the whole process, so tests that expect a
 * failure first set a different code, call, and only then read it. Factorizations are checked by
 * multiplying the factors back together as well as by known values.
 */
#include "core/matrix.h"

#include <QtTest>

#include <cmath>
#include <functional>

namespace {

// Storage and a record over it, filled row by row.
struct Mat
{
    // Starts at zero, so elements that a test doesn't list are 0. The block holds at most 64
    // elements, such as 8 by 8; larger inputs use their own static arrays.
    double storage[64] = {};
    Matrix m;

    // Values are listed row by row, so {1, 2, 3, 4, 5, 6} for 2 by 3 gives the rows (1, 2, 3) and
    // (4, 5, 6).
    Mat(int rows, int cols, std::initializer_list<double> values = {}, int capacity = -1)
    {
        matrixInit(m, storage, rows, cols);
        // matrixInit sets the capacity to rows times columns, 9 for 3 by 3. It is raised here to
        // the full 64, so that even a 0 by 0 result can take a larger shape. A capacity argument
        // of 0 or more replaces this, which lets a test run a result out of room: 3 is one too few
        // for 2 by 2.
        m.capacity = capacity < 0 ? 64 : capacity;
        int i = 0;
        for (double v : values)
            storage[i++] = v;
    }
    Mat(const Mat&) = delete; // the record points into this object's own storage
    // The row stride is the record's current column count, so the same storage reads differently
    // after a resize. The indices are not checked.
    double operator()(int i, int j) const { return storage[i * m.cols + j]; }
};

// Takes just the rows times columns elements of the current shape; whatever lies further on in the
// storage is left out.
QVector<double> contents(const Matrix& m)
{
    QVector<double> values(m.rows * m.cols);
    matrixToArray(values.data(), m);
    return values;
}

// Vectors of different length are unequal. The tolerance is absolute, so it also works where the
// expected value is 0.
bool nearlyEqual(const QVector<double>& a, const QVector<double>& b, double tolerance = 1e-12)
{
    if (a.size() != b.size())
        return false;
    // Written as "not within tolerance" rather than "beyond tolerance" so that a NaN counts as a
    // difference: each comparison with NaN is false, and the negation turns that into a mismatch.
    for (int i = 0; i < a.size(); ++i)
        if (!(std::fabs(a[i] - b[i]) <= tolerance))
            return false;
    return true;
}

// Sets the error code to something other than the code a test expects next,
// so that a failure that forgets to set it cannot pass.
void primeErrorCodeOtherThan(int code)
{
    // One element of storage gives a capacity of 1, which is what makes the 2 by 2 resize below
    // fail.
    double element = 0.0;
    Matrix m;
    matrixInit(m, &element, 1, 1);
    // Two different failures are enough to differ from whatever code is expected. Element (1, 1)
    // of a 1 by 1 matrix sets the index code 2, which serves for every expectation but 2 itself;
    // then the resize, needing 4 elements where 1 fits, sets 3.
    if (code != MATRIX_ERROR_INDEX)
        matrixElement(m, 1, 1);
    else
        matrixResize(m, 2, 2);
    // A failing QVERIFY returns from this helper only. Qt Test still marks the running test as
    // failed, but the caller carries on with its next line.
    QVERIFY(matrixErrorCode() != code);
}

// Product of the factors of a combined LU matrix, rows put back by the permutation.
QVector<double> luProduct(const Matrix& lu, const int* permutation)
{
    // L and U share one matrix: U lies on and above the diagonal, L below it, and L's diagonal of
    // ones is implied and not stored.
    const int n = lu.rows;
    QVector<double> product(n * n, 0.0);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            // The sum stops at the smaller index because L is zero to the right of its diagonal
            // and U is zero below it. At k == i the factor from L is the implied 1, as the stored
            // element there belongs to U.
            for (int k = 0; k <= std::min(i, j); ++k)
                sum += (k == i ? 1.0 : *matrixElement(lu, i, k)) * *matrixElement(lu, k, j);
            // permutation[i] is the original row that ended up in place i, so row i of the product
            // goes back there. With {1, 0} and an identity LU, row (1, 0) goes to row 1 and (0, 1)
            // to row 0, which gives back {0, 1, 1, 0}. A null permutation means that no rows were
            // moved.
            product[(permutation ? permutation[i] : i) * n + j] = sum;
        }
    return product;
}

using MatrixCall = std::function<int()>;
using MatrixProducer = std::function<int(Matrix&)>;

} // namespace

// Needed before addColumn and QFETCH can carry these types. The macro specializes a Qt template
// and therefore has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(MatrixCall)
Q_DECLARE_METATYPE(MatrixProducer)

class TestMatrix : public QObject
{
    Q_OBJECT

private slots:
    // Must run first: the code is process-wide and never cleared.
    void errorCodeStartsAtDimensionMismatch();
    // A slot ending in _data is not a test of its own. Qt Test calls it before the slot with the
    // same name without the ending, which then runs once for each row. Renaming one without the
    // other breaks the link.
    void errorTexts_data();
    void errorTexts();
    void successLeavesErrorCode();

    void vectorOperations();
    void vectorResultMayBeAnInput();

    void elementAccess();
    void resizeRespectsCapacity();

    void buildsResult_data();
    void buildsResult();
    void failures_data();
    void failures();
    void failedMulLeavesInputAlone();
    void traceAndSumOfSquares();

    void luWithAndWithoutPivoting();
    void luReproducesMatrix();
    void determinant_data();
    void determinant();
    void inverse_data();
    void inverse();
    void inverseInPlace();
    void ldl();
    void ldlReproducesMatrix();
    void udFactor();
    void udFactorReproducesMatrix();

    void leastSquaresFit();
    void kalmanUpdateOneState();
    void kalmanUpdateCorrelatedStates();
    void scalarUpdateUsesOnlyMeasuredStates();
    void josephCovarianceUpdate_data();
    void josephCovarianceUpdate();
};

// The starting value 0 is the same code that a real dimension mismatch sets, so the code alone
// can't tell whether anything has failed. The return value has to be looked at first.
void TestMatrix::errorCodeStartsAtDimensionMismatch()
{
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_DIMENSION));
    QCOMPARE(matrixErrorText(), QStringLiteral("Matrix dimension mismatch!"));
}

// Provokes each code from 0 to 6 once, with the row named after its code. The calls run later, in
// errorTexts, after this function has returned, so each lambda builds its matrices itself and
// captures nothing.
void TestMatrix::errorTexts_data()
{
    QTest::addColumn<MatrixCall>("provoke");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << MatrixCall([] {
        Mat a(2, 2), b(3, 3), out(2, 2);
        return matrixAdd(out.m, a.m, b.m);
    }) << 0 << "Matrix dimension mismatch!";
    QTest::newRow("1") << MatrixCall([] {
        Mat a(2, 2);
        return matrixTranspose(a.m, a.m);
    }) << 1 << "Matrix function input-output error!";
    // matrixElement returns a pointer, null on failure, so it is turned into the 0 or 1 that the
    // other calls return.
    QTest::newRow("2") << MatrixCall([] {
        Mat a(2, 2);
        return matrixElement(a.m, 2, 0) ? 1 : 0;
    }) << 2 << "Matrix error, index out of range!";
    // A 2 by 2 identity needs 4 elements where the capacity is 1.
    QTest::newRow("3") << MatrixCall([] {
        Mat a(1, 1, {}, 1);
        return matrixIdentity(a.m, 2);
    }) << 3 << "Matrix error, not enough allocated space!";
    QTest::newRow("4") << MatrixCall([] {
        // 31 is one above the accepted 30, and 961 elements don't fit into a Mat. The array is all
        // zeros, hence singular, and the result has no room for 961 elements either; that 4 is
        // still expected, not 6 or 3, means the size limit has to be tested before both.
        static double big[31 * 31];
        Matrix a;
        matrixInit(a, big, 31, 31);
        Mat out(2, 2);
        return matrixInverse(out.m, a);
    }) << 4 << "Exceeding max matrix dimensions!";
    // The only pivot is -1, and LDL needs pivots greater than zero.
    QTest::newRow("5") << MatrixCall([] {
        Mat a(1, 1, {-1.0}), l(1, 1), d(1, 1);
        return matrixLdl(l.m, d.m, a.m);
    }) << 5 << "Matrix is not positive definite!";
    // The second row is twice the first, so elimination leaves an exact zero as the last pivot.
    QTest::newRow("6") << MatrixCall([] {
        Mat a(2, 2, {1, 2, 2, 4}), out(2, 2);
        return matrixInverse(out.m, a.m);
    }) << 6 << "Matrix is singular!";
}

void TestMatrix::errorTexts()
{
    QFETCH(MatrixCall, provoke);
    QFETCH(int, code);
    QFETCH(QString, text);

    // Has to come before the call. Row 0 expects the code the process starts with, so without this
    // step it could pass even if the failing call set nothing.
    primeErrorCodeOtherThan(code);
    QCOMPARE(provoke(), 0);
    QCOMPARE(matrixErrorCode(), code);
    QCOMPARE(matrixErrorText(), text);
}

void TestMatrix::successLeavesErrorCode()
{
    Mat a(2, 2, {1, 2, 3, 4}), b(2, 2, {1, 0, 0, 1}), out(2, 2);
    // 9 by 9 needs 81 elements against a capacity of 64. The two calls after it succeed, and
    // neither may reset the code, so 3 is still there at the end.
    matrixResize(a.m, 9, 9); // fails with 3
    matrixResize(a.m, 2, 2);
    QCOMPARE(matrixMul(out.m, a.m, b.m), 1);
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_SPACE));
    QCOMPARE(matrixErrorText(), QStringLiteral("Matrix error, not enough allocated space!"));
}

void TestMatrix::vectorOperations()
{
    // All components and results up to the cross products are exact in binary. QCOMPARE compares
    // doubles relative to their size, so an expected 0.0 is met by an exact zero only.
    const Vector3 a{1, 2, 3};
    const Vector3 b{-4, 5, 0.5};
    Vector3 out;

    vec3Add(out, a, b);
    QCOMPARE(out.x, -3.0);
    QCOMPARE(out.y, 7.0);
    QCOMPARE(out.z, 3.5);
    vec3Sub(out, a, b);
    QCOMPARE(out.x, 5.0);
    QCOMPARE(out.y, -3.0);
    QCOMPARE(out.z, 2.5);
    vec3Negate(out, a);
    QCOMPARE(out.x, -1.0);
    QCOMPARE(out.z, -3.0);
    vec3Scale(out, a, -2.0);
    QCOMPARE(out.y, -4.0);
    QCOMPARE(vec3Dot(a, b), -4.0 + 10.0 + 1.5);
    // The differences are 5, -3 and 2.5, so the terms are their squares and the sum is 40.25; no
    // root is taken.
    QCOMPARE(vec3DistanceSquared(a, b), 25.0 + 9.0 + 6.25);

    vec3Cross(out, Vector3{1, 0, 0}, Vector3{0, 1, 0});
    QCOMPARE(out.x, 0.0);
    QCOMPARE(out.y, 0.0);
    QCOMPARE(out.z, 1.0);
    vec3Cross(out, a, b); // (2·0.5 − 3·5, 3·(−4) − 1·0.5, 1·5 − 2·(−4))
    QCOMPARE(out.x, -14.0);
    QCOMPARE(out.y, -12.5);
    QCOMPARE(out.z, 13.0);

    // The direction runs from the second argument to the third. (3, 0, 4) has length 5, which
    // gives (0.6, 0, 0.8).
    vec3UnitFromTo(out, Vector3{0, 0, 0}, Vector3{3, 0, 4});
    QVERIFY(qFuzzyCompare(out.x, 0.6));
    QCOMPARE(out.y, 0.0);
    QVERIFY(qFuzzyCompare(out.z, 0.8));
    // Two equal points have distance 0, and 0/0 makes each component NaN. A caller that may pass
    // coinciding points has to test for this.
    vec3UnitFromTo(out, a, a);
    QVERIFY(std::isnan(out.x) && std::isnan(out.y) && std::isnan(out.z));

    vec3Set(out, 7, 8, 9);
    Vector3 copy;
    vec3Copy(copy, out);
    QCOMPARE(copy.z, 9.0);
    vec3Zero(copy);
    QCOMPARE(copy.x, 0.0);
    QCOMPARE(copy.y, 0.0);
    QCOMPARE(copy.z, 0.0);
}

void TestMatrix::vectorResultMayBeAnInput()
{
    Vector3 a{1, 2, 3};
    // The result overlaps the first input, so x must not be stored before y and z have been worked
    // out. If -14 were already in a.x, y would become 3·(-4) - (-14)·0.5 = -5 in place of -12.5.
    vec3Cross(a, a, Vector3{-4, 5, 0.5});
    QCOMPARE(a.x, -14.0);
    QCOMPARE(a.y, -12.5);
    QCOMPARE(a.z, 13.0);

    Vector3 b{0, 0, 0};
    // Here the result overlaps the starting point, which is still needed for all three
    // differences.
    vec3UnitFromTo(b, b, Vector3{3, 0, 4});
    QVERIFY(qFuzzyCompare(b.x, 0.6));
    QVERIFY(qFuzzyCompare(b.z, 0.8));
}

void TestMatrix::elementAccess()
{
    Mat a(2, 3, {1, 2, 3, 4, 5, 6});
    // Row 1, column 2 of a matrix with 3 columns is element 1·3 + 2 = 5 of the storage, the sixth
    // value.
    QCOMPARE(*matrixElement(a.m, 1, 2), 6.0);
    QCOMPARE(*matrixElement(a.m, 0, 1), 2.0);
    *matrixElement(a.m, 1, 0) = 40.0;
    // The write went through the returned pointer and shows up in the Mat's own storage, so the
    // pointer leads to the element itself and not to a copy.
    QCOMPARE(a(1, 0), 40.0);

    // One step over each of the four edges. {0, 3} would be storage element 3, which exists and
    // belongs to (1, 0), so a check of the flat position alone would let it through; row and
    // column have to be checked separately.
    const int outside[][2] = {{-1, 0}, {0, -1}, {2, 0}, {0, 3}};
    for (const auto& index : outside) {
        primeErrorCodeOtherThan(MATRIX_ERROR_INDEX);
        QVERIFY(!matrixElement(a.m, index[0], index[1]));
        QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_INDEX));
    }
}

void TestMatrix::resizeRespectsCapacity()
{
    double storage[9];
    Matrix m;
    matrixInit(m, storage, 3, 3);
    QCOMPARE(m.capacity, 9);
    primeErrorCodeOtherThan(MATRIX_ERROR_SPACE);
    // 12 elements don't fit into 9. A refused resize must leave the old shape in place, as the
    // next checks show.
    QCOMPARE(matrixResize(m, 3, 4), 0);
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_SPACE));
    QCOMPARE(m.rows, 3);
    QCOMPARE(m.cols, 3);
    // Capacity counts elements, not rows or columns, so 2 by 4 is accepted with its 8 elements
    // although it has more columns than before.
    QCOMPARE(matrixResize(m, 2, 4), 1);
    QCOMPARE(m.rows, 2);
    QCOMPARE(m.cols, 4);
    primeErrorCodeOtherThan(MATRIX_ERROR_SPACE);
    // The product -3 is below the capacity, so comparing the element count is not enough. Negative
    // sizes need their own test and are reported with the space code.
    QCOMPARE(matrixResize(m, -1, 3), 0);
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_SPACE));
}

// Each row holds a call that must fill the given result, then the shape and the elements expected
// in it, row by row.
void TestMatrix::buildsResult_data()
{
    QTest::addColumn<MatrixProducer>("produce");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<QVector<double>>("expected");

    using V = QVector<double>;
    // The zeros have to be written, because the runner hands over storage filled with another
    // number.
    QTest::newRow("zeros") << MatrixProducer([](Matrix& out) { return matrixZeros(out, 2, 3); })
                           << 2 << 3 << V{0, 0, 0, 0, 0, 0};
    QTest::newRow("identity")
        << MatrixProducer([](Matrix& out) { return matrixIdentity(out, 3); }) << 3 << 3
        << V{1, 0, 0, 0, 1, 0, 0, 0, 1};
    QTest::newRow("from diagonal") << MatrixProducer([](Matrix& out) {
        const double d[] = {2, -3};
        return matrixFromDiagonal(out, d, 2);
    }) << 2 << 2 << V{2, 0, 0, -3};
    QTest::newRow("from array") << MatrixProducer([](Matrix& out) {
        const double v[] = {1, 2, 3, 4, 5, 6};
        return matrixFromArray(out, v, 3, 2);
    }) << 3 << 2 << V{1, 2, 3, 4, 5, 6};
    QTest::newRow("copy") << MatrixProducer([](Matrix& out) {
        Mat a(1, 3, {7, 8, 9});
        return matrixCopy(out, a.m);
    }) << 1 << 3 << V{7, 8, 9};
    QTest::newRow("transpose") << MatrixProducer([](Matrix& out) {
        Mat a(2, 3, {1, 2, 3, 4, 5, 6});
        return matrixTranspose(out, a.m);
    }) << 3 << 2 << V{1, 4, 2, 5, 3, 6};
    QTest::newRow("add") << MatrixProducer([](Matrix& out) {
        Mat a(2, 2, {1, 2, 3, 4}), b(2, 2, {10, 20, 30, 40});
        return matrixAdd(out, a.m, b.m);
    }) << 2 << 2 << V{11, 22, 33, 44};
    // Addition reads and writes the same position, so the result may be one of the inputs. The
    // runner looks only at its own matrix, hence the copy; && passes a failure of either call on
    // as 0 and success of both as 1.
    QTest::newRow("add into first input") << MatrixProducer([](Matrix& out) {
        Mat a(2, 2, {1, 2, 3, 4}), b(2, 2, {10, 20, 30, 40});
        return matrixAdd(a.m, a.m, b.m) && matrixCopy(out, a.m);
    }) << 2 << 2 << V{11, 22, 33, 44};
    QTest::newRow("sub") << MatrixProducer([](Matrix& out) {
        Mat a(1, 2, {1, 2}), b(1, 2, {10, 20});
        return matrixSub(out, a.m, b.m);
    }) << 1 << 2 << V{-9, -18};
    // Sharing storage with the second input must not turn the order round: 1 - 10 = -9, not 9.
    QTest::newRow("sub into second input") << MatrixProducer([](Matrix& out) {
        Mat a(1, 2, {1, 2}), b(1, 2, {10, 20});
        return matrixSub(b.m, a.m, b.m) && matrixCopy(out, b.m);
    }) << 1 << 2 << V{-9, -18};
    QTest::newRow("scale in place") << MatrixProducer([](Matrix& out) {
        Mat a(2, 1, {1.5, -2});
        return matrixScale(a.m, a.m, 2.0) && matrixCopy(out, a.m);
    }) << 2 << 1 << V{3, -4};
    // Diagonal elements become 1 - a and the others -a: 1 - 0.25 = 0.75, then -1, 2, and 1 - 1 =
    // 0.
    QTest::newRow("identity minus") << MatrixProducer([](Matrix& out) {
        Mat a(2, 2, {0.25, 1, -2, 1});
        return matrixIdentityMinus(out, a.m);
    }) << 2 << 2 << V{0.75, -1, 2, 0};
    QTest::newRow("identity minus in place") << MatrixProducer([](Matrix& out) {
        Mat a(2, 2, {0.25, 1, -2, 1});
        return matrixIdentityMinus(a.m, a.m) && matrixCopy(out, a.m);
    }) << 2 << 2 << V{0.75, -1, 2, 0};
    // The first element is 1·7 + 2·9 + 3·11 = 58, the last 4·8 + 5·10 + 6·12 = 154.
    QTest::newRow("mul") << MatrixProducer([](Matrix& out) {
        Mat a(2, 3, {1, 2, 3, 4, 5, 6}), b(3, 2, {7, 8, 9, 10, 11, 12});
        return matrixMul(out, a.m, b.m);
    }) << 2 << 2 << V{58, 64, 139, 154};
    // B is the matrix of the previous row, already transposed, so the product must come out the
    // same. The next row does this with A.
    QTest::newRow("mul transposed B") << MatrixProducer([](Matrix& out) {
        Mat a(2, 3, {1, 2, 3, 4, 5, 6}), b(2, 3, {7, 9, 11, 8, 10, 12});
        return matrixMulTransB(out, a.m, b.m);
    }) << 2 << 2 << V{58, 64, 139, 154};
    QTest::newRow("mul transposed A") << MatrixProducer([](Matrix& out) {
        Mat a(3, 2, {1, 4, 2, 5, 3, 6}), b(3, 2, {7, 8, 9, 10, 11, 12});
        return matrixMulTransA(out, a.m, b.m);
    }) << 2 << 2 << V{58, 64, 139, 154};
    QTest::newRow("congruence") << MatrixProducer([](Matrix& out) {
        // A B Aᵀ with A = [[1, 2]], B = [[2, 1], [1, 3]]: (4, 7)·(1, 2) = 18
        Mat a(1, 2, {1, 2}), b(2, 2, {2, 1, 1, 3});
        return matrixCongruence(out, a.m, b.m);
    }) << 1 << 1 << V{18};
    QTest::newRow("congruence rotates") << MatrixProducer([](Matrix& out) {
        // A quarter turn swaps the variances and negates the covariance.
        Mat a(2, 2, {0, -1, 1, 0}), b(2, 2, {4, 1, 1, 9});
        return matrixCongruence(out, a.m, b.m);
    }) << 2 << 2 << V{9, -1, -1, 4};
    // The arguments are first row, last row, first column, last column, with both ends included:
    // rows 1 to 2 and columns 0 to 1.
    QTest::newRow("sub block") << MatrixProducer([](Matrix& out) {
        Mat a(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        return matrixSubBlock(out, a.m, 1, 2, 0, 1);
    }) << 2 << 2 << V{4, 5, 7, 8};
    // Indices are taken in the order given and may repeat. Row 2 comes first, and column 1 is
    // taken twice: (8, 8, 9), then (2, 2, 3).
    QTest::newRow("select") << MatrixProducer([](Matrix& out) {
        Mat a(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
        const int rows[] = {2, 0};
        const int cols[] = {1, 1, 2};
        return matrixSelect(out, a.m, rows, 2, cols, 3);
    }) << 2 << 3 << V{8, 8, 9, 2, 2, 3};
    // A null index list stands for all rows or all columns, and the count beside it is ignored. 99
    // would be far too many rows if it were used.
    QTest::newRow("select all rows") << MatrixProducer([](Matrix& out) {
        Mat a(2, 3, {1, 2, 3, 4, 5, 6});
        const int cols[] = {2};
        return matrixSelect(out, a.m, nullptr, 99, cols, 1);
    }) << 2 << 1 << V{3, 6};
    QTest::newRow("select all columns") << MatrixProducer([](Matrix& out) {
        Mat a(2, 3, {1, 2, 3, 4, 5, 6});
        const int rows[] = {1};
        return matrixSelect(out, a.m, rows, 1, nullptr, 0);
    }) << 1 << 3 << V{4, 5, 6};
    // Unlike the other calls here, matrixSetBlock writes into a matrix that already has its shape,
    // so the 3 by 3 zeros have to be made first. The block's top left corner goes to row 2, column
    // 1.
    QTest::newRow("set block") << MatrixProducer([](Matrix& out) {
        Mat b(1, 2, {8, 9});
        return matrixZeros(out, 3, 3) && matrixSetBlock(out, b.m, 2, 1);
    }) << 3 << 3 << V{0, 0, 0, 0, 0, 0, 0, 8, 9};
    QTest::newRow("horizontal concatenation") << MatrixProducer([](Matrix& out) {
        Mat a(2, 1, {1, 2}), b(2, 2, {3, 4, 5, 6});
        return matrixHConcat(out, a.m, b.m);
    }) << 2 << 3 << V{1, 3, 4, 2, 5, 6};
    QTest::newRow("vertical concatenation") << MatrixProducer([](Matrix& out) {
        Mat a(1, 2, {1, 2}), b(2, 2, {3, 4, 5, 6});
        return matrixVConcat(out, a.m, b.m);
    }) << 3 << 2 << V{1, 2, 3, 4, 5, 6};
    // The rows add up and the columns add up, 1 + 2 by 2 + 1. The second block starts where the
    // first ends, at row 1, column 2, and the rest must be zero.
    QTest::newRow("block diagonal") << MatrixProducer([](Matrix& out) {
        Mat a(1, 2, {1, 2}), b(2, 1, {3, 4});
        return matrixBlockDiagonal(out, a.m, b.m);
    }) << 3 << 3 << V{1, 2, 0, 0, 0, 3, 0, 0, 4};
}

void TestMatrix::buildsResult()
{
    QFETCH(MatrixProducer, produce);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(QVector<double>, expected);

    // Garbage in the result's storage must not show through.
    Mat out(0, 0);
    // An element that the call forgets to write shows as 12345 instead of a 0 that was there by
    // chance.
    std::fill(std::begin(out.storage), std::end(out.storage), 12345.0);
    QCOMPARE(produce(out.m), 1);
    // The result starts as 0 by 0, so rows and columns can be right only if the call has set them.
    QCOMPARE(out.m.rows, rows);
    QCOMPARE(out.m.cols, cols);
    // QVector compares its elements with ==, so the tables may hold only results that come out
    // exactly in binary.
    QCOMPARE(contents(out.m), expected);
}

// Each row holds one call that must fail and the code it must set. The other arguments are chosen
// so that they would pass or, where two faults meet, so that the code shows which check comes
// first.
void TestMatrix::failures_data()
{
    QTest::addColumn<MatrixCall>("call");
    QTest::addColumn<int>("code");

    // A result with room for four elements only.
    auto small = [] { return Mat(2, 2, {}, 4); };

    QTest::newRow("resize beyond capacity") << MatrixCall([] {
        Mat a(3, 3, {}, 9);
        return matrixResize(a.m, 3, 4);
    }) << 3;
    // The row outlives this function, so small is captured by copy; a reference to it would
    // dangle. Since C++17 the returned Mat is built directly in out, which matters because a Mat
    // can't be copied and its record points into its own storage.
    QTest::newRow("zeros beyond capacity") << MatrixCall([=] {
        Mat out = small();
        return matrixZeros(out.m, 1, 5);
    }) << 3;
    QTest::newRow("diagonal beyond capacity") << MatrixCall([=] {
        Mat out = small();
        const double d[] = {1, 2, 3};
        return matrixFromDiagonal(out.m, d, 3);
    }) << 3;
    QTest::newRow("array beyond capacity") << MatrixCall([=] {
        Mat out = small();
        const double v[6] = {};
        return matrixFromArray(out.m, v, 2, 3);
    }) << 3;
    QTest::newRow("copy beyond capacity") << MatrixCall([=] {
        Mat out = small(), a(1, 5);
        return matrixCopy(out.m, a.m);
    }) << 3;
    // Even a square matrix is refused, though its shape wouldn't change: writing (i, j) would
    // destroy an element still to be read.
    QTest::newRow("transpose onto itself") << MatrixCall([] {
        Mat a(2, 2);
        return matrixTranspose(a.m, a.m);
    }) << 1;
    QTest::newRow("transpose beyond capacity") << MatrixCall([=] {
        Mat out = small(), a(5, 1);
        return matrixTranspose(out.m, a.m);
    }) << 3;
    QTest::newRow("add shapes differ") << MatrixCall([] {
        Mat a(2, 2), b(2, 1), out(2, 2);
        return matrixAdd(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("add beyond capacity") << MatrixCall([=] {
        Mat a(1, 5), b(1, 5), out = small();
        return matrixAdd(out.m, a.m, b.m);
    }) << 3;
    // Both inputs have two elements, so the shapes have to be compared and not the element counts.
    QTest::newRow("sub shapes differ") << MatrixCall([] {
        Mat a(1, 2), b(2, 1), out(2, 2);
        return matrixSub(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("scale beyond capacity") << MatrixCall([=] {
        Mat a(5, 1), out = small();
        return matrixScale(out.m, a.m, 2.0);
    }) << 3;
    QTest::newRow("identity minus not square") << MatrixCall([] {
        Mat a(2, 3), out(3, 3);
        return matrixIdentityMinus(out.m, a.m);
    }) << 0;
    QTest::newRow("mul inner sizes differ") << MatrixCall([] {
        Mat a(2, 3), b(2, 3), out(3, 3);
        return matrixMul(out.m, a.m, b.m);
    }) << 0;
    // Each element of a product needs a whole row and a whole column of the inputs, so the result
    // may share storage with neither. The same holds for the transposed products and the
    // congruence.
    QTest::newRow("mul into first input") << MatrixCall([] {
        Mat a(2, 2), b(2, 2);
        return matrixMul(a.m, a.m, b.m);
    }) << 1;
    QTest::newRow("mul into second input") << MatrixCall([] {
        Mat a(2, 2), b(2, 2);
        return matrixMul(b.m, a.m, b.m);
    }) << 1;
    // Inputs of three elements each give a 3 by 3 product, 9 elements against room for 4.
    QTest::newRow("mul beyond capacity") << MatrixCall([=] {
        Mat a(3, 1), b(1, 3), out = small();
        return matrixMul(out.m, a.m, b.m);
    }) << 3;
    // A · B would be possible with these shapes, but A · Bᵀ needs equal column counts, and 3
    // differs from 2.
    QTest::newRow("mul transposed B sizes differ") << MatrixCall([] {
        Mat a(2, 3), b(3, 2), out(3, 3);
        return matrixMulTransB(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("mul transposed B into input") << MatrixCall([] {
        Mat a(2, 2), b(2, 2);
        return matrixMulTransB(b.m, a.m, b.m);
    }) << 1;
    // Aᵀ · B needs equal row counts instead, and 2 differs from 3.
    QTest::newRow("mul transposed A sizes differ") << MatrixCall([] {
        Mat a(2, 3), b(3, 2), out(3, 3);
        return matrixMulTransA(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("mul transposed A into input") << MatrixCall([] {
        Mat a(2, 2), b(2, 2);
        return matrixMulTransA(a.m, a.m, b.m);
    }) << 1;
    QTest::newRow("congruence B not square") << MatrixCall([] {
        Mat a(2, 2), b(2, 3), out(2, 2);
        return matrixCongruence(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("congruence B of other size") << MatrixCall([] {
        Mat a(2, 2), b(3, 3), out(2, 2);
        return matrixCongruence(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("congruence into input") << MatrixCall([] {
        Mat a(2, 2), b(2, 2);
        return matrixCongruence(b.m, a.m, b.m);
    }) << 1;
    // The result takes both sizes from A's rows: 3 by 3, although B is a single element.
    QTest::newRow("congruence beyond capacity") << MatrixCall([=] {
        Mat a(3, 1), b(1, 1), out = small();
        return matrixCongruence(out.m, a.m, b.m);
    }) << 3;
    // A range whose last index is below its first counts as an index error and not as an empty
    // block.
    QTest::newRow("sub block rows reversed") << MatrixCall([] {
        Mat a(3, 3), out(3, 3);
        return matrixSubBlock(out.m, a.m, 2, 1, 0, 0);
    }) << 2;
    QTest::newRow("sub block past last column") << MatrixCall([] {
        Mat a(3, 3), out(3, 3);
        return matrixSubBlock(out.m, a.m, 0, 0, 1, 3);
    }) << 2;
    QTest::newRow("sub block negative") << MatrixCall([] {
        Mat a(3, 3), out(3, 3);
        return matrixSubBlock(out.m, a.m, -1, 0, 0, 0);
    }) << 2;
    QTest::newRow("sub block into input") << MatrixCall([] {
        Mat a(3, 3);
        return matrixSubBlock(a.m, a.m, 0, 0, 0, 0);
    }) << 1;
    QTest::newRow("sub block beyond capacity") << MatrixCall([=] {
        Mat a(3, 3), out = small();
        return matrixSubBlock(out.m, a.m, 0, 2, 0, 1);
    }) << 3;
    QTest::newRow("select negative count") << MatrixCall([] {
        Mat a(3, 3), out(3, 3);
        const int rows[] = {0};
        return matrixSelect(out.m, a.m, rows, -1, nullptr, 0);
    }) << 2;
    QTest::newRow("select index outside") << MatrixCall([] {
        Mat a(3, 3), out(3, 3);
        const int cols[] = {0, 3};
        return matrixSelect(out.m, a.m, nullptr, 0, cols, 2);
    }) << 2;
    // Refused although selecting everything would leave the matrix as it is.
    QTest::newRow("select into input") << MatrixCall([] {
        Mat a(3, 3);
        return matrixSelect(a.m, a.m, nullptr, 0, nullptr, 0);
    }) << 1;
    QTest::newRow("select beyond capacity") << MatrixCall([=] {
        Mat a(3, 3), out = small();
        return matrixSelect(out.m, a.m, nullptr, 0, nullptr, 0);
    }) << 3;
    // Rows 2 and 3 would be needed and row 3 doesn't exist. The spare capacity of 64 makes no
    // difference, as the current shape sets the limit.
    QTest::newRow("set block past the bottom") << MatrixCall([] {
        Mat dst(3, 3), src(2, 2);
        return matrixSetBlock(dst.m, src.m, 2, 0);
    }) << 2;
    QTest::newRow("set block negative column") << MatrixCall([] {
        Mat dst(3, 3), src(1, 1);
        return matrixSetBlock(dst.m, src.m, 0, -1);
    }) << 2;
    QTest::newRow("horizontal into input") << MatrixCall([] {
        Mat a(1, 1), b(1, 1);
        return matrixHConcat(b.m, a.m, b.m);
    }) << 1;
    QTest::newRow("horizontal rows differ") << MatrixCall([] {
        Mat a(1, 1), b(2, 1), out(3, 3);
        return matrixHConcat(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("horizontal beyond capacity") << MatrixCall([=] {
        Mat a(2, 1), b(2, 2), out = small();
        return matrixHConcat(out.m, a.m, b.m);
    }) << 3;
    QTest::newRow("vertical into input") << MatrixCall([] {
        Mat a(1, 1), b(1, 1);
        return matrixVConcat(a.m, a.m, b.m);
    }) << 1;
    QTest::newRow("vertical columns differ") << MatrixCall([] {
        Mat a(1, 1), b(1, 2), out(3, 3);
        return matrixVConcat(out.m, a.m, b.m);
    }) << 0;
    QTest::newRow("vertical beyond capacity") << MatrixCall([=] {
        Mat a(1, 2), b(2, 2), out = small();
        return matrixVConcat(out.m, a.m, b.m);
    }) << 3;
    QTest::newRow("block diagonal into input") << MatrixCall([] {
        Mat a(1, 1), b(1, 1);
        return matrixBlockDiagonal(a.m, a.m, b.m);
    }) << 1;
    QTest::newRow("block diagonal beyond capacity") << MatrixCall([=] {
        Mat a(1, 2), b(2, 1), out = small();
        return matrixBlockDiagonal(out.m, a.m, b.m);
    }) << 3;
    QTest::newRow("lu not square") << MatrixCall([] {
        Mat a(2, 3), out(3, 3);
        return matrixLu(out.m, nullptr, a.m);
    }) << 0;
    // The identity can be factored without trouble, so the result's room for 4 of 9 elements is
    // the only reason to fail.
    QTest::newRow("lu beyond capacity") << MatrixCall([] {
        Mat a(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), out(2, 2, {}, 4);
        return matrixLu(out.m, nullptr, a.m);
    }) << 3;
    // The first column is all zeros, so no exchange of rows brings up a usable pivot.
    QTest::newRow("lu pivoted singular") << MatrixCall([] {
        Mat a(2, 2, {0, 1, 0, 2}), out(2, 2);
        int permutation[2];
        return matrixLu(out.m, permutation, a.m);
    }) << 6;
    QTest::newRow("inverse singular") << MatrixCall([] {
        // Rows 0 and 1 are proportional; elimination meets an exact zero.
        Mat a(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1}), out(3, 3);
        return matrixInverse(out.m, a.m);
    }) << 6;
    QTest::newRow("inverse not square") << MatrixCall([] {
        Mat a(2, 3), out(3, 3);
        return matrixInverse(out.m, a.m);
    }) << 0;
    QTest::newRow("inverse beyond capacity") << MatrixCall([] {
        Mat a(2, 2, {1, 0, 0, 1}), out(1, 1, {}, 3);
        return matrixInverse(out.m, a.m);
    }) << 3;
    QTest::newRow("inverse above 30") << MatrixCall([] {
        static double big[31 * 31];
        Matrix a;
        matrixInit(a, big, 31, 31);
        return matrixInverse(a, a);
    }) << 4;
    // The matrix is invertible, in fact its own inverse, but without row exchanges the first pivot
    // is 0 and it is reported as singular.
    QTest::newRow("unpivoted inverse zero leading element") << MatrixCall([] {
        Mat a(2, 2, {0, 1, 1, 0}), out(2, 2);
        return matrixInverseUnpivoted(out.m, a.m);
    }) << 6;
    QTest::newRow("unpivoted inverse beyond capacity") << MatrixCall([] {
        Mat a(2, 2, {1, 0, 0, 1}), out(1, 1, {}, 3);
        return matrixInverseUnpivoted(out.m, a.m);
    }) << 3;
    // The result has its full 961 elements here, so lack of space can't be the cause.
    QTest::newRow("unpivoted inverse above 30") << MatrixCall([] {
        static double big[31 * 31];
        static double result[31 * 31];
        Matrix a;
        Matrix out;
        matrixInit(a, big, 31, 31);
        matrixInit(out, result, 31, 31);
        return matrixInverseUnpivoted(out, a);
    }) << 4;
    QTest::newRow("ldl not square") << MatrixCall([] {
        Mat a(2, 3), l(3, 3), d(3, 3);
        return matrixLdl(l.m, d.m, a.m);
    }) << 0;
    QTest::newRow("ldl into input") << MatrixCall([] {
        Mat a(2, 2, {4, 2, 2, 3}), d(2, 2);
        return matrixLdl(a.m, d.m, a.m);
    }) << 1;
    QTest::newRow("ldl both results one matrix") << MatrixCall([] {
        Mat a(2, 2, {4, 2, 2, 3}), l(2, 2);
        return matrixLdl(l.m, l.m, a.m);
    }) << 1;
    // L has room and D has not: both results need checking, not just the first.
    QTest::newRow("ldl beyond capacity") << MatrixCall([] {
        Mat a(2, 2, {4, 2, 2, 3}), l(2, 2), d(1, 1, {}, 3);
        return matrixLdl(l.m, d.m, a.m);
    }) << 3;
    QTest::newRow("ldl zero pivot") << MatrixCall([] {
        Mat a(2, 2, {0, 1, 1, 0}), l(2, 2), d(2, 2);
        return matrixLdl(l.m, d.m, a.m);
    }) << 5;
    // The failure comes at the second step: the first pivot is 1, the factor below it is 1, and
    // the next pivot is 1 - 1·1 = 0.
    QTest::newRow("ldl vanishing pivot") << MatrixCall([] {
        Mat a(3, 3, {1, 1, 0, 1, 1, 0, 0, 0, 1}), l(3, 3), d(3, 3);
        return matrixLdl(l.m, d.m, a.m);
    }) << 5;
    QTest::newRow("ud not square") << MatrixCall([] {
        Mat a(3, 2), u(3, 3), w(3, 3);
        return matrixUdFactor(u.m, w.m, a.m);
    }) << 0;
    QTest::newRow("ud both results one matrix") << MatrixCall([] {
        Mat a(2, 2, {4, 2, 2, 3}), u(2, 2);
        return matrixUdFactor(u.m, u.m, a.m);
    }) << 1;
    QTest::newRow("ud beyond capacity") << MatrixCall([] {
        Mat a(2, 2, {4, 2, 2, 3}), u(1, 1, {}, 3), w(2, 2);
        return matrixUdFactor(u.m, w.m, a.m);
    }) << 3;
    // This factorization starts at the last element, so the pivots are 1 and then 1 - 2·2/1 = -3.
    QTest::newRow("ud not positive definite") << MatrixCall([] {
        Mat a(2, 2, {1, 2, 2, 1}), u(2, 2), w(2, 2);
        return matrixUdFactor(u.m, w.m, a.m);
    }) << 5;
    // There are only 2 unknowns, but the limit of 30 also holds for the 31 measurements.
    QTest::newRow("least squares above 30") << MatrixCall([] {
        static double big[31 * 2];
        Matrix a;
        matrixInit(a, big, 31, 2);
        Mat x(2, 1), n(2, 2), g(2, 31), y(31, 1), w(31, 31);
        return leastSquares(x.m, n.m, g.m, a, y.m, w.m);
    }) << 4;
    QTest::newRow("least squares weight of other size") << MatrixCall([] {
        Mat a(3, 2, {1, 0, 1, 1, 1, 2}), x(2, 1), n(2, 2), g(2, 3), y(3, 1), w(2, 2);
        return leastSquares(x.m, n.m, g.m, a.m, y.m, w.m);
    }) << 0;
    // The second column is twice the first, so the normal matrix is [[3, 6], [6, 12]] with
    // determinant 0.
    QTest::newRow("least squares rank deficient") << MatrixCall([] {
        Mat a(3, 2, {1, 2, 1, 2, 1, 2}), x(2, 1), n(2, 2), g(2, 3), y(3, 1, {1, 2, 3});
        Mat w(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
        return leastSquares(x.m, n.m, g.m, a.m, y.m, w.m);
    }) << 6;
    // P doesn't match the 31 states either, so the expected 4 means that the limit is tested
    // before the shapes. The scalar update with 31 columns below shows the same.
    QTest::newRow("kalman above 30") << MatrixCall([] {
        static double big[31];
        Matrix h;
        matrixInit(h, big, 1, 31);
        Mat x(31, 1), p(2, 2), k(31, 1), v(1, 1), r(1, 1);
        return kalmanUpdate(x.m, p.m, k.m, v.m, r.m, h);
    }) << 4;
    // The matrix to be inverted is H P Hᵀ + R = 0 + 0.
    QTest::newRow("kalman singular innovation") << MatrixCall([] {
        Mat x(1, 1), p(1, 1, {0}), k(1, 1), v(1, 1, {1}), r(1, 1, {0}), h(1, 1, {1});
        return kalmanUpdate(x.m, p.m, k.m, v.m, r.m, h.m);
    }) << 6;
    QTest::newRow("kalman state of other size") << MatrixCall([] {
        Mat x(3, 1), p(2, 2, {1, 0, 0, 1}), k(2, 1), v(1, 1, {1}), r(1, 1, {1});
        Mat h(1, 2, {1, 0});
        return kalmanUpdate(x.m, p.m, k.m, v.m, r.m, h.m);
    }) << 0;
    QTest::newRow("scalar update two rows") << MatrixCall([] {
        Mat x(2, 1), p(2, 2, {1, 0, 0, 1}), h(2, 2, {1, 0, 0, 1});
        double s = 0;
        return scalarUpdate(x.m, p.m, s, 1.0, 1.0, h.m);
    }) << 0;
    QTest::newRow("scalar update above 30") << MatrixCall([] {
        static double big[31];
        Matrix h;
        matrixInit(h, big, 1, 31);
        Mat x(2, 1), p(2, 2, {1, 0, 0, 1});
        double s = 0;
        return scalarUpdate(x.m, p.m, s, 1.0, 1.0, h);
    }) << 4;
    // The one nonzero coefficient belongs to a third state, which neither x nor P has.
    QTest::newRow("scalar update h longer than state") << MatrixCall([] {
        Mat x(2, 1), p(2, 2, {1, 0, 0, 1}), h(1, 3, {0, 0, 1});
        double s = 0;
        return scalarUpdate(x.m, p.m, s, 1.0, 1.0, h.m);
    }) << 0;
    QTest::newRow("joseph above 30") << MatrixCall([] {
        static double big[31];
        Matrix h;
        matrixInit(h, big, 31, 1);
        Mat p(1, 1, {1}), k(1, 31), r(31, 31);
        return josephUpdate(p.m, k.m, h, r.m);
    }) << 4;
    QTest::newRow("joseph gain of other size") << MatrixCall([] {
        Mat p(2, 2, {1, 0, 0, 1}), k(3, 1), h(1, 2, {1, 0}), r(1, 1, {1});
        return josephUpdate(p.m, k.m, h.m, r.m);
    }) << 0;
}

void TestMatrix::failures()
{
    QFETCH(MatrixCall, call);
    QFETCH(int, code);

    primeErrorCodeOtherThan(code);
    QCOMPARE(call(), 0);
    QCOMPARE(matrixErrorCode(), code);
}

void TestMatrix::failedMulLeavesInputAlone()
{
    Mat a(2, 2, {1, 2, 3, 4}), b(2, 2, {5, 6, 7, 8});
    // The overlap has to be found before anything is written, since the result is the input here.
    // The four values checked below must be untouched.
    QCOMPARE(matrixMul(a.m, a.m, b.m), 0);
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_IN_OUT));
    QCOMPARE(contents(a.m), (QVector<double>{1, 2, 3, 4}));
}

void TestMatrix::traceAndSumOfSquares()
{
    Mat a(3, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9});
    QCOMPARE(matrixTrace(a.m, 3), 15.0);
    // The second argument is how many leading diagonal elements to add: 1 + 5 = 6. Zero or a
    // negative count gives an empty sum, 0, and not an error.
    QCOMPARE(matrixTrace(a.m, 2), 6.0);
    QCOMPARE(matrixTrace(a.m, 0), 0.0);
    QCOMPARE(matrixTrace(a.m, -4), 0.0);
    QCOMPARE(matrixSumOfSquares(a.m), 285.0);

    primeErrorCodeOtherThan(MATRIX_ERROR_INDEX);
    // The trace is returned as a double, so there is no 0 or 1 to signal failure; NaN does that,
    // together with the error code.
    QVERIFY(std::isnan(matrixTrace(a.m, 4)));
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_INDEX));

    Mat wide(2, 3, {1, 2, 3, 4, 5, 6});
    primeErrorCodeOtherThan(MATRIX_ERROR_DIMENSION);
    // A matrix that isn't square is refused even though its first diagonal element exists.
    QVERIFY(std::isnan(matrixTrace(wide.m, 1)));
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_DIMENSION));

    double diagonal[3] = {};
    // matrixDiagonal, by contrast, accepts any shape here and returns how many elements it wrote,
    // the smaller of 2 rows and 3 columns.
    QCOMPARE(matrixDiagonal(diagonal, wide.m), 2);
    QCOMPARE(diagonal[0], 1.0);
    QCOMPARE(diagonal[1], 5.0);
}

void TestMatrix::luWithAndWithoutPivoting()
{
    Mat a(2, 2, {0, 1, 1, 0}), out(2, 2);
    // -1 is no row number, so an entry that is never filled in would show.
    int permutation[2] = {-1, -1};
    QCOMPARE(matrixLu(out.m, permutation, a.m), 1);
    QCOMPARE(permutation[0], 1);
    QCOMPARE(permutation[1], 0);
    QCOMPARE(contents(out.m), (QVector<double>{1, 0, 0, 1}));

    primeErrorCodeOtherThan(MATRIX_ERROR_SINGULAR);
    // Passing null for the permutation turns row exchanges off. The zero in the top left corner
    // then stops the same matrix that could be factored above.
    QCOMPARE(matrixLu(out.m, nullptr, a.m), 0);
    QCOMPARE(matrixErrorCode(), int(MATRIX_ERROR_SINGULAR));
}

void TestMatrix::luReproducesMatrix()
{
    const QVector<double> original{2, -1, 0, 4, 3, -2, -6, 1, 5};
    Mat a(3, 3, {2, -1, 0, 4, 3, -2, -6, 1, 5});
    Mat out(3, 3);
    int permutation[3];
    QCOMPARE(matrixLu(out.m, permutation, a.m), 1);
    // The largest element of the first column (−6, row 2) is the first pivot.
    QCOMPARE(permutation[0], 2);
    QVERIFY(nearlyEqual(luProduct(out.m, permutation), original));

    // Works without exchanges because no pivot is 0: they are 2, 5 and 4.2. The factors replace A,
    // which is why the original values are kept separately.
    QCOMPARE(matrixLu(a.m, nullptr, a.m), 1); // in place, unpivoted
    QVERIFY(nearlyEqual(luProduct(a.m, nullptr), original));
}

void TestMatrix::determinant_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<double>>("elements");
    QTest::addColumn<double>("expected");

    QTest::newRow("diagonal") << 2 << QVector<double>{2, 0, 0, 3} << 6.0;
    QTest::newRow("swap needs a pivot") << 2 << QVector<double>{0, 1, 1, 0} << -1.0;
    // Each exchange of rows flips the sign, so two bring it back to +1, where the single one in
    // the row above leaves -1.
    QTest::newRow("cycle needs two swaps") << 3 << QVector<double>{0, 1, 0, 0, 0, 1, 1, 0, 0} << 1.0;
    // The product of the unpivoted pivots 2, 5 and 4.2.
    QTest::newRow("general") << 3 << QVector<double>{2, -1, 0, 4, 3, -2, -6, 1, 5} << 42.0;
    // For a determinant, a singular matrix is an ordinary case with the answer 0.
    QTest::newRow("singular") << 2 << QVector<double>{1, 2, 2, 4} << 0.0;
    QTest::newRow("zero column") << 2 << QVector<double>{0, 1, 0, 2} << 0.0;
    QTest::newRow("one element") << 1 << QVector<double>{-2.5} << -2.5;
    // The product over no pivots is 1.
    QTest::newRow("empty") << 0 << QVector<double>{} << 1.0;
}

void TestMatrix::determinant()
{
    QFETCH(int, n);
    QFETCH(QVector<double>, elements);
    QFETCH(double, expected);

    Matrix a;
    // The record is laid directly over the fetched vector, which has to stay alive and keep its
    // size for as long as the matrix is used.
    matrixInit(a, elements.data(), n, n);
    // An absolute bound, because some expected values are 0 and a relative comparison would accept
    // nothing but an exact zero there.
    QVERIFY(std::fabs(matrixDeterminant(a) - expected) < 1e-12);
}

void TestMatrix::inverse_data()
{
    QTest::addColumn<bool>("pivoted");
    QTest::addColumn<int>("n");
    QTest::addColumn<QVector<double>>("elements");
    QTest::addColumn<QVector<double>>("expected");

    // The determinant is 4·6 - 7·2 = 10, so the inverse is (6, -7, -2, 4) / 10.
    const QVector<double> a{4, 7, 2, 6};
    const QVector<double> aInverse{0.6, -0.7, -0.2, 0.4};
    // Needs row swaps; inverse checked by hand: A · A⁻¹ = I.
    const QVector<double> b{0, 2, 1, 1, 0, 0, 3, 1, 0};
    const QVector<double> bInverse{0, 1, 0, 0, -3, 1, 1, 6, -2};
    QTest::newRow("pivoted 2x2") << true << 2 << a << aInverse;
    QTest::newRow("unpivoted 2x2") << false << 2 << a << aInverse;
    QTest::newRow("pivoted with swaps") << true << 3 << b << bInverse;
    // Exchanging two rows twice restores them, so this matrix is its own inverse. The unpivoted
    // function must refuse it, which the failures table checks.
    QTest::newRow("pivoted swap matrix") << true << 2 << QVector<double>{0, 1, 1, 0}
                                         << QVector<double>{0, 1, 1, 0};
}

void TestMatrix::inverse()
{
    QFETCH(bool, pivoted);
    QFETCH(int, n);
    QFETCH(QVector<double>, elements);
    QFETCH(QVector<double>, expected);

    Matrix a;
    matrixInit(a, elements.data(), n, n);
    // Starts without a shape, so the inverse has to set n by n itself.
    Mat out(0, 0);
    QCOMPARE(pivoted ? matrixInverse(out.m, a) : matrixInverseUnpivoted(out.m, a), 1);
    QCOMPARE(out.m.rows, n);
    QCOMPARE(out.m.cols, n);
    QVERIFY2(nearlyEqual(contents(out.m), expected, 1e-12), qPrintable(QString::number(n)));
}

void TestMatrix::inverseInPlace()
{
    Mat a(3, 3, {0, 2, 1, 1, 0, 0, 3, 1, 0});
    // Input and result may be the same matrix here, unlike in a product. The values need row
    // exchanges, so the columns must also come back in the right order.
    QCOMPARE(matrixInverse(a.m, a.m), 1);
    QVERIFY(nearlyEqual(contents(a.m), {0, 1, 0, 0, -3, 1, 1, 6, -2}));
}

void TestMatrix::ldl()
{
    Mat a(2, 2, {4, 2, 2, 3});
    // The nines make sure that the zeros in L and D are written and not merely left over.
    Mat l(2, 2, {9, 9, 9, 9}), d(2, 2, {9, 9, 9, 9});
    // The first pivot is 4, the factor below it 2/4 = 0.5, and the second pivot 3 - 0.5²·4 = 2.
    // All of them are exact in binary, so they can be compared exactly.
    QCOMPARE(matrixLdl(l.m, d.m, a.m), 1);
    QCOMPARE(contents(l.m), (QVector<double>{1, 0, 0.5, 1}));
    QCOMPARE(contents(d.m), (QVector<double>{4, 0, 0, 2}));
}

void TestMatrix::ldlReproducesMatrix()
{
    const QVector<double> original{4, 2, -2, 2, 10, 5, -2, 5, 9};
    Mat a(3, 3, {4, 2, -2, 2, 10, 5, -2, 5, 9});
    Mat l(3, 3), d(3, 3), ld(3, 3), ldlt(3, 3);
    std::fill(std::begin(l.storage), std::end(l.storage), 7.0);
    // The pivots are 4, 10 - 0.5²·4 = 9, and 9 - 1 - 4 = 4. One factor is 2/3, which isn't exact
    // in binary, so the product is compared with a tolerance.
    QCOMPARE(matrixLdl(l.m, d.m, a.m), 1);
    QCOMPARE(l(0, 1), 0.0);
    QCOMPARE(l(0, 2), 0.0);
    QCOMPARE(l(1, 2), 0.0);
    // L · D · Lᵀ is built in two steps with a matrix for each, because a product can't be written
    // onto its input.
    QCOMPARE(matrixMul(ld.m, l.m, d.m), 1);
    QCOMPARE(matrixMulTransB(ldlt.m, ld.m, l.m), 1);
    QVERIFY(nearlyEqual(contents(ldlt.m), original));
}

void TestMatrix::udFactor()
{
    Mat a(2, 2, {4, 2, 2, 3});
    // Leftovers in the caller's storage must not stay above U's diagonal.
    Mat u(2, 2, {9, 9, 9, 9}), w(2, 2);
    // Elimination runs from the last element up, so that A = Uᵀ W U with U lower triangular. The
    // last pivot is 3, the factor 2/3, and the first pivot 4 - (2/3)²·3 = 4 - 4/3.
    QCOMPARE(matrixUdFactor(u.m, w.m, a.m), 1);
    QVERIFY(nearlyEqual(contents(w.m), {4.0 - 4.0 / 3.0, 0, 0, 3}));
    QVERIFY(nearlyEqual(contents(u.m), {1, 0, 2.0 / 3.0, 1}));
    // With a separate matrix for W, the input must keep its values.
    QCOMPARE(contents(a.m), (QVector<double>{4, 2, 2, 3}));

    // W may be A itself.
    QCOMPARE(matrixUdFactor(u.m, a.m, a.m), 1);
    QVERIFY(nearlyEqual(contents(a.m), {4.0 - 4.0 / 3.0, 0, 0, 3}));
}

void TestMatrix::udFactorReproducesMatrix()
{
    const QVector<double> original{4, 2, -2, 2, 10, 5, -2, 5, 9};
    Mat a(3, 3, {4, 2, -2, 2, 10, 5, -2, 5, 9});
    Mat u(3, 3), w(3, 3), d(3, 3), ud(3, 3), utdu(3, 3);
    std::fill(std::begin(u.storage), std::end(u.storage), -5.0);
    QCOMPARE(matrixUdFactor(u.m, w.m, a.m), 1);
    // U must have ones on its diagonal and zeros above it, in place of the -5 put there before.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(u(i, i), 1.0);
        for (int j = i + 1; j < 3; ++j)
            QCOMPARE(u(i, j), 0.0);
    }
    double diagonal[3];
    matrixDiagonal(diagonal, w.m);
    // A matrix rebuilt from W's diagonal alone equals W only if all its other elements are exactly
    // 0.
    matrixFromDiagonal(d.m, diagonal, 3);
    QCOMPARE(contents(w.m), contents(d.m)); // nothing left off the diagonal of W
    // Forms D · U first and then Uᵀ times that, the order that gives the original matrix back for
    // a lower triangular U.
    QCOMPARE(matrixMul(ud.m, d.m, u.m), 1);
    QCOMPARE(matrixMulTransA(utdu.m, u.m, ud.m), 1);
    QVERIFY(nearlyEqual(contents(utdu.m), original));
}

void TestMatrix::leastSquaresFit()
{
    // Line c0 + c1 t through (0, 0), (1, 1), (2, 3): normal matrix [[3, 3], [3, 5]].
    Mat a(3, 2, {1, 0, 1, 1, 1, 2}), y(3, 1, {0, 1, 3});
    Mat w(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    Mat x(0, 0), n(0, 0), g(0, 0);
    // The second result is the inverse of the normal matrix, not the matrix itself: its
    // determinant is 3·5 - 3·3 = 6, which gives (5, -3, -3, 3) / 6. The third is that inverse
    // times Aᵀ W and maps the measurements to the solution: c0 = 1/3·1 - 1/6·3 = -1/6.
    QCOMPARE(leastSquares(x.m, n.m, g.m, a.m, y.m, w.m), 1);
    QVERIFY(nearlyEqual(contents(n.m), {5.0 / 6, -0.5, -0.5, 0.5}));
    QVERIFY(nearlyEqual(contents(g.m), {5.0 / 6, 1.0 / 3, -1.0 / 6, -0.5, 0, 0.5}));
    QVERIFY(nearlyEqual(contents(x.m), {-1.0 / 6, 1.5}));

    // A zero weight drops the last point: the line through the first two.
    Mat w2(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 0});
    // The weight matrix is singular now, which does no harm: the one to be inverted is [[2, 1],
    // [1, 1]] with determinant 1. The three results are used again and must be fully overwritten.
    QCOMPARE(leastSquares(x.m, n.m, g.m, a.m, y.m, w2.m), 1);
    QVERIFY(nearlyEqual(contents(x.m), {0, 1}));
}

void TestMatrix::kalmanUpdateOneState()
{
    Mat x(1, 1, {0}), p(1, 1, {4}), k(0, 0), v(1, 1, {5}), r(1, 1, {1}), h(1, 1, {1});
    // S = 4 + 1 = 5 and K = 4/5 = 0.8, so the state moves by 0.8·5 to 4 and the variance shrinks
    // to (1 - 0.8)·4 = 0.8. x and P are updated in place.
    QCOMPARE(kalmanUpdate(x.m, p.m, k.m, v.m, r.m, h.m), 1);
    QVERIFY(nearlyEqual(contents(k.m), {0.8}));
    QVERIFY(nearlyEqual(contents(x.m), {4.0}));
    QVERIFY(nearlyEqual(contents(p.m), {0.8}));
}

void TestMatrix::kalmanUpdateCorrelatedStates()
{
    // S = 3, K = (2, 1)/3; the unmeasured state moves through the correlation.
    Mat x(2, 1, {1, 2}), p(2, 2, {2, 1, 1, 3}), k(0, 0), v(1, 1, {3}), r(1, 1, {1});
    Mat h(1, 2, {1, 0});
    // v is the difference between measured and predicted value, not the measurement: x0 = 1 +
    // 2/3·3 = 3. Were 3 taken as a measurement of a state that is 1, the step would be only 2/3·2.
    QCOMPARE(kalmanUpdate(x.m, p.m, k.m, v.m, r.m, h.m), 1);
    QVERIFY(nearlyEqual(contents(k.m), {2.0 / 3, 1.0 / 3}));
    QVERIFY(nearlyEqual(contents(x.m), {3, 3}));
    QVERIFY(nearlyEqual(contents(p.m), {2.0 / 3, 1.0 / 3, 1.0 / 3, 8.0 / 3}));
}

void TestMatrix::scalarUpdateUsesOnlyMeasuredStates()
{
    Mat x(3, 1, {1, 1, 1}), p(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), h(1, 3, {0, 1, 0});
    double s = 0.0;
    // The fourth argument is the difference between measured and predicted value, the fifth the
    // variance of the measurement.
    QCOMPARE(scalarUpdate(x.m, p.m, s, 2.0, 1.0, h.m), 1);
    // s returns the variance of that difference, P11 + 1 = 2. The gain is then 1/2, which moves
    // state 1 by 1/2·2 = 1 and halves its variance, while the states with coefficient 0 stay as
    // they are.
    QCOMPARE(s, 2.0);
    QVERIFY(nearlyEqual(contents(x.m), {1, 2, 1}));
    QVERIFY(nearlyEqual(contents(p.m), {1, 0, 0, 0, 0.5, 0, 0, 0, 1}));

    // Same as the full Kalman update on a correlated state.
    Mat xs(2, 1, {1, 2}), ps(2, 2, {2, 1, 1, 3}), hs(1, 2, {1, 0});
    QCOMPARE(scalarUpdate(xs.m, ps.m, s, 3.0, 1.0, hs.m), 1);
    QCOMPARE(s, 3.0);
    QVERIFY(nearlyEqual(contents(xs.m), {3, 3}));
    QVERIFY(nearlyEqual(contents(ps.m), {2.0 / 3, 1.0 / 3, 1.0 / 3, 8.0 / 3}));
}

// The second row shows why both forms are kept apart: with a gain of 0.5 the short form (I - K H)
// P would give 2, and the Joseph form gives 1.25.
void TestMatrix::josephCovarianceUpdate_data()
{
    QTest::addColumn<QVector<double>>("p");
    QTest::addColumn<QVector<double>>("k");
    QTest::addColumn<QVector<double>>("h");
    QTest::addColumn<QVector<double>>("r");
    QTest::addColumn<QVector<double>>("expected");

    // With the optimal gain the Joseph form agrees with (I − K H) P.
    QTest::newRow("optimal gain") << QVector<double>{2, 1, 1, 3}
                                  << QVector<double>{2.0 / 3, 1.0 / 3} << QVector<double>{1, 0}
                                  << QVector<double>{1}
                                  << QVector<double>{2.0 / 3, 1.0 / 3, 1.0 / 3, 8.0 / 3};
    // (1 − 0.5)² · 4 + 0.5² · 1
    QTest::newRow("other gain") << QVector<double>{4} << QVector<double>{0.5}
                                << QVector<double>{1} << QVector<double>{1}
                                << QVector<double>{1.25};
}

void TestMatrix::josephCovarianceUpdate()
{
    QFETCH(QVector<double>, p);
    QFETCH(QVector<double>, k);
    QFETCH(QVector<double>, h);
    QFETCH(QVector<double>, r);
    QFETCH(QVector<double>, expected);

    // The gain's length sets the number of states. Each row has a single measurement, so K is a
    // column, H a row and R one element.
    const int n = k.size();
    Matrix mp, mk, mh, mr;
    matrixInit(mp, p.data(), n, n);
    matrixInit(mk, k.data(), n, 1);
    matrixInit(mh, h.data(), 1, n);
    matrixInit(mr, r.data(), 1, 1);
    // The new covariance replaces P, so the comparison below reads it from mp.
    QCOMPARE(josephUpdate(mp, mk, mh, mr), 1);
    QVERIFY(nearlyEqual(contents(mp), expected));
}

// Supplies a main that creates no application object. The generated file is included after it
// because a Q_OBJECT class declared in a source file needs its moc code compiled in that same
// file, below the class.
QTEST_APPLESS_MAIN(TestMatrix)
#include "tst_matrix.moc"
